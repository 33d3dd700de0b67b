/*
 * Parses the arguments first and then takes one of three paths: export, play or window. Help,
 * version and usage errors end the program before any of them. A usage error exits with 2, which a
 * script can tell from the 1 of a failed export or playback.
 */
#include "commandexport.h"
#include "commandline.h"
#include "commandplay.h"
#include "windowmodule.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("wave-interference"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WAVE_VERSION));

    // Read before any application object exists: an export starts only Qt
    // Core, with no window system, widgets, style or fonts.
    CommandLine commandLine;
    switch (commandLine.parse(rawArguments(argc, argv))) {
    case CommandLine::Result::Help:
        print(stdout, commandLine.helpText());
        return 0;
    case CommandLine::Result::Version:
        print(stdout, CommandLine::versionText());
        return 0;
    case CommandLine::Result::Error:
        print(stderr, commandLine.usageErrorText());
        return 2;
    case CommandLine::Result::Run:
        break;
    }
    const Options &options = commandLine.options();

    if (options.exportPath)
        return exportFromCommandLine(options);
    if (options.play) {
        // Must outlive the call below, which runs this object's event loop.
        const QCoreApplication app(argc, argv);
        return playFromCommandLine(options);
    }

    // argc and argv are passed on unchanged, so Qt's own options are still there for QApplication
    // to take.
    return WindowModule::open(argc, argv, options);
}
