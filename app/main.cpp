#include "commandexport.h"
#include "commandline.h"
#include "commandplay.h"
#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "presets.h"
#include "soundcontrol.h"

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
    if (options.play) {
        const QCoreApplication app(argc, argv);
        return playFromCommandLine(options);
    }

    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(WAVE_APP_ID));
    MainWindow window;
    const SoundControl sound(&window);
    window.measuring()->trueCurveAction()->setChecked(options.layers.trueCurve);
    window.measuring()->envelopeAction()->setChecked(options.layers.envelope);
    presetWindow(*window.form(), options.texts, options.waves, options.plot);
    window.show();
    const int status = QApplication::exec();
    // Qt 6.4's Wayland teardown now and then hangs (~QWaylandDisplay waits
    // for an event thread stuck in wl_display_read_events); nothing is left
    // to save, so there it is skipped. On X11 it must run: it hands the
    // clipboard to a clipboard manager.
    if (QApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
