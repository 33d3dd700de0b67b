/*
 * Joins the measuring commands and the status bar to the document. Toggling a layer action goes
 * straight to the document, while the marker actions go to the marker tool. The document's signals
 * then come back to update(), which works out the three status texts afresh from the picture and
 * its layers. No text is cached here, so a new source of change has to reach update() as well.
 */
#include "measuringview.h"

#include "displaylist.h"
#include "form1.h"
#include "mainwindow.h"
#include "markertool.h"
#include "module1.h"
#include "picturelayers.h"
#include "plotmenu.h"
#include "plotmessage.h"
#include "singletext.h"
#include "statusbar.h"
#include "truecurve.h"
#include "wavedocument.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>

namespace {

// Rounds to single precision before formatting, so digits beyond a float's precision do not show.
QString number(double value)
{
    return singleText(toSingle(value));
}

} // namespace

MeasuringView::MeasuringView(MainWindow *window)
    : QObject(window), m_window(window), m_trueCurve(new QAction(tr("&True Curve"), this)),
      m_envelope(new QAction(tr("&Envelope"), this)),
      m_placeMarker(new QAction(tr("Place &Marker"), this)),
      m_clearMarkers(new QAction(tr("&Clear Markers"), this)),
      m_notice(window->status()->addEntry("notice", 1, false)),
      m_markers(window->status()->addEntry("markers", 0, true)),
      m_beat(window->status()->addEntry("beat", 0, true))
{
    // The window's status bar, form, marker tool and View menu must exist by now: they are used
    // here and in the initialiser list.
    WaveDocument *document = &window->document();
    MarkerTool *markers = window->form()->markerTool();
    QMenu *view = window->viewMenu();
    view->addSeparator();
    for (QAction *layer : {m_trueCurve, m_envelope}) {
        layer->setCheckable(true);
        view->addAction(layer);
    }
    m_trueCurve->setStatusTip(
        tr("Draw each curve as it is: the range it takes in each column of pixels"));
    m_envelope->setStatusTip(tr("Draw the envelope of the sum, dashed"));
    // Connected to toggled and not triggered, so that checking an action from code reaches the
    // document as a click does.
    connect(m_trueCurve, &QAction::toggled, document, &WaveDocument::setTrueCurve);
    connect(m_envelope, &QAction::toggled, document, &WaveDocument::setEnvelope);

    view->addSeparator();
    m_placeMarker->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_placeMarker->setStatusTip(
        tr("Put down a marker where the pointer was, or Shift+click the plot; drag it or move "
           "it with the arrow keys"));
    m_clearMarkers->setStatusTip(tr("Take the markers away (Escape in the plot area)"));
    view->addAction(m_placeMarker);
    view->addAction(m_clearMarkers);
    // The window holds the action itself too, so Ctrl+M does not depend on the menus alone. Plain
    // M is handled by the marker tool's event filter.
    window->addAction(m_placeMarker);
    connect(m_placeMarker, &QAction::triggered, markers, &MarkerTool::placeAtPointer);
    connect(m_clearMarkers, &QAction::triggered, markers, &MarkerTool::clear);
    PlotMenu *plotMenu = window->form()->plotMenu();
    // Sets the marker commands apart from the entries before them; the same action objects serve
    // both menus, so their state is shared.
    plotMenu->addMenuSeparator();
    plotMenu->addMenuAction(m_placeMarker);
    plotMenu->addMenuAction(m_clearMarkers);

    connect(document, &WaveDocument::pictureChanged, this, &MeasuringView::update);
    connect(document, &WaveDocument::layersChanged, this, &MeasuringView::update);
    // Fills the entries once now, since no signal has come yet.
    update();
}

QString MeasuringView::notice() const
{
    // Said first: it tells why the picture may not be what was meant.
    const QString &comma = m_window->form()->commaNotice();
    const QString rest = pictureNotice();
    // With one part empty, joining them gives the other unchanged; the full stop and space are
    // wanted only between two texts.
    if (comma.isEmpty() || rest.isEmpty())
        return comma + rest;
    return comma + QStringLiteral(". ") + rest;
}

QString MeasuringView::pictureNotice() const
{
    const WaveDocument &document = m_window->document();
    const auto values = wholePlotOf(document.picture());
    if (!values)
        return {};
    QStringList said;
    // With the true curve on, each column shows the curve's full range, so the warning about
    // samples does not apply.
    const QString fast = document.layers().trueCurve ? QString() : samplingNotice(*values);
    if (!fast.isEmpty())
        said << fast;
    // The envelope belongs to the sum of two waves, so with one wave plotted the ticked layer has
    // nothing to show, and this says why.
    if (document.layers().envelope && !(values->wave1 && values->wave2))
        said << tr("The envelope is the sum's: plot both waves to see it.");
    return said.join(QLatin1Char(' '));
}

QString MeasuringView::markersText() const
{
    const WaveDocument &document = m_window->document();
    // A marker is put as closely as the plot area's columns allow.
    const double column = Module1::LastX / document.picture().scale().pixels().width();
    return markerTexts(document.layers().markers, column).join(QStringLiteral("   "));
}

QString MeasuringView::beatText() const
{
    const auto values = wholePlotOf(m_window->document().picture());
    if (!values)
        return {};
    const auto beat = TrueCurve::beatOf(*values);
    if (!beat)
        return {};
    // A frequency of zero has no finite period, so this case must come before the text that gives
    // one, and it reports the steady amplitude instead.
    if (beat->frequency == 0.0)
        return tr("No beat: the sum keeps an amplitude of %1").arg(number(beat->steadyAmplitude));
    return tr("Beat: %1 Hz, period %2 s").arg(number(beat->frequency), number(beat->period));
}

void MeasuringView::update()
{
    StatusBar *bar = m_window->status();
    bar->setEntryText(m_notice, notice());
    bar->setEntryText(m_markers, markersText());
    bar->setEntryText(m_beat, beatText());
}
