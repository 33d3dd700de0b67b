/*
 * Reads the command line first and lets the result choose one way to run: print and exit, export,
 * play the sound, or open the window. The branches are tried in that order and each returns, so an
 * export path wins over play, and the display is looked at only when a window is wanted. Exit
 * status 2 marks a usage error, 1 a refused setup file or missing display, and otherwise the
 * chosen branch supplies it.
 */
#include "commandexport.h"
#include "commandline.h"
#include "commandplay.h"
#include "displaycheck.h"
#include "translation.h"
#include "windowmodule.h"

#include <QByteArrayList>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// Decoded from the local 8-bit encoding; the window branch encodes Qt's share of them back the
// same way.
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
    case CommandLine::Result::SetupRefused:
        print(stderr,
              QStringLiteral("wave-interference: ") + commandLine.errorText() + QLatin1Char('\n'));
        return 1;
    case CommandLine::Result::Run:
        break;
    }
    const Options &options = commandLine.options();
    // Notes do not stop the run. They go to standard error because an export may be writing its
    // picture to standard output.
    for (const QString &note : commandLine.setupNotes())
        print(stderr, QStringLiteral("wave-interference: ") + note + QLatin1Char('\n'));

    if (options.exportPath)
        return exportFromCommandLine(options);
    if (options.play) {
        // The application object must outlive the call below, which runs its event loop.
        const QCoreApplication app(argc, argv);
        Translation::install();
        return playFromCommandLine(options);
    }

    if (!DisplayCheck::reachable(options.qtArguments,
                                 [](const char *name) { return qgetenv(name); })) {
        print(stderr, Translation::translate(
                          "CommandLine", "wave-interference: cannot open the window: there is no "
                                         "display; --export needs none\n"));
        return 1;
    }
    // Installed only here, just before the window's application: the first application object to
    // start ends the guard. The %1 stays in the text until the handler fills in the reason.
    DisplayCheck::sayWhyNoPlatform(Translation::translate(
        "CommandLine", "wave-interference: cannot open the window: no display answers (%1); "
                       "--export needs none\n"));
    // QApplication reads only Qt's options: the program's --style would be
    // taken for a widget style.
    QByteArrayList qtArguments;
    for (const QString &argument : options.qtArguments)
        qtArguments << argument.toLocal8Bit();
    std::vector<char *> qtArgv;
    // These pointers lead into the byte arrays, so qtArguments must stay unchanged and alive while
    // the application uses them; both last until open() returns.
    for (QByteArray &argument : qtArguments)
        qtArgv.push_back(argument.data());
    // argv ends in a null pointer that the count leaves out: two arguments make three entries and
    // a qtArgc of 2.
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    return WindowModule::open(qtArgc, qtArgv.data(), options);
}
