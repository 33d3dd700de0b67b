// The window module's entry point: the window as the command line presets it.
#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "options.h"
#include "presets.h"
#include "translation.h"
#include "windowmodule.h"

#include <QApplication>
#include <QTimer>

#include <type_traits>

#include <cstdio>
#include <cstdlib>

extern "C" Q_DECL_EXPORT int waveOpenWindow(int &argc, char **argv, const Options &options)
{
    static_assert(std::is_same_v<decltype(&waveOpenWindow), WindowModule::Entry>);
    QApplication app(argc, argv);
    Translation::load();
    QApplication::setDesktopFileName(QStringLiteral(WAVE_APP_ID));
    MainWindow window;
    window.measuring()->trueCurveAction()->setChecked(options.layers.trueCurve);
    window.measuring()->envelopeAction()->setChecked(options.layers.envelope);
    if (options.style == ExportStyle::Report)
        window.reportStyleAction()->trigger();
    window.document().setSpan(options.span);
    window.detailAction()->setChecked(options.detail.has_value());
    presetWindow(*window.form(), options.texts, options.waves, options.plot);
    window.document().setMarkers(options.layers.markers);
    window.show();
    QTimer::singleShot(0, &app, [] { Translation::installQt(); });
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
