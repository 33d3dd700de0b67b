#include "commandexport.h"
#include "commandline.h"
#include "form1.h"
#include "presets.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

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

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(WAVE_APP_ID));
    Form1 form;
    presetWindow(form, options.texts, options.waves, options.plot);
    form.show();
    const int status = QApplication::exec();
    // Nothing is left to save, and the system takes back all the process
    // holds, so it leaves without taking the application down. That also
    // steps around Qt 6.4's Wayland platform, whose teardown now and then
    // hangs after the window has closed: ~QWaylandDisplay waits for its event
    // thread, which waits in wl_display_read_events for a read that never ends.
    std::fflush(nullptr);
    std::_Exit(status);
}
