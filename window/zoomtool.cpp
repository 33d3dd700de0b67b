/*
 * Turns keys, wheel turns, mouse drags and menu actions on the plot area into new time spans for
 * the document. An event filter on the plot widget sorts the input, and each gesture computes a
 * span from the document's present one, or from the one saved when a drag began, and hands it over
 * through one method. Keys, actions and drags take effect at once, whereas wheel turns gather in
 * pending values until a short timer fires. The span itself lives in the document, so nothing here
 * has to be kept in step with it.
 */
#include "zoomtool.h"

#include "wavedocument.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace {

// A wheel's notch, in eighths of a degree.
constexpr double Notch = 120.0;
// Narrower drags are clicks.
constexpr double LeastDrag = 3.0;
// About one frame at 60 Hz.
constexpr int FrameMilliseconds = 16;

} // namespace

// The plot widget is the parent and so deletes this object, which in turn owns its actions. The
// document is held by reference and has to outlive any use of the tool.
ZoomTool::ZoomTool(WaveDocument &document, QWidget *plot)
    : QObject(plot), m_document(document), m_plot(plot),
      m_zoomIn(new QAction(tr("Zoom &In"), this)), m_zoomOut(new QAction(tr("Zoom &Out"), this)),
      m_wholeSpan(new QAction(tr("&Whole Span"), this))
{
    m_zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_wholeSpan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    m_zoomIn->setStatusTip(
        tr("Show half the time, about the middle (the wheel zooms about the pointer)"));
    m_zoomOut->setStatusTip(tr("Show twice the time, about the middle"));
    m_wholeSpan->setStatusTip(tr("Show the whole 10 seconds"));
    connect(m_zoomIn, &QAction::triggered, this,
            [this] { show(m_document.span().zoomed(StepFactor)); });
    connect(m_zoomOut, &QAction::triggered, this,
            [this] { show(m_document.span().zoomed(1.0 / StepFactor)); });
    connect(m_wholeSpan, &QAction::triggered, this, [this] { show(TimeSpan()); });

    // Single-shot, so it fires once for a batch of turns and stays idle until the wheel moves
    // again.
    m_frame.setSingleShot(true);
    m_frame.setInterval(FrameMilliseconds);
    connect(&m_frame, &QTimer::timeout, this, &ZoomTool::takeWheel);
    m_plot->installEventFilter(this);
}

double ZoomTool::timeAt(double x) const
{
    // Linear from pixel to time: in a plot 800 pixels wide showing 4 s from 2 s, x = 200 gives 2 +
    // 200 / 800 * 4 = 3 s.
    const TimeSpan &span = m_document.span();
    return span.start() + x / m_plot->width() * span.width();
}

void ZoomTool::show(const TimeSpan &span)
{
    m_document.setSpan(span);
}

void ZoomTool::takeWheel()
{
    TimeSpan span = m_document.span();
    if (m_pendingFactor != 1.0)
        span = span.zoomed(m_pendingFactor, m_pendingAbout);
    // The pan is counted in widths of the span as already zoomed, so the order of the two steps
    // matters.
    if (m_pendingPan != 0.0)
        span = span.panned(m_pendingPan * span.width());
    // Back to the neutral values, or the next batch would apply these turns again.
    m_pendingFactor = 1.0;
    m_pendingPan = 0.0;
    show(span);
}

bool ZoomTool::key(int key, Qt::KeyboardModifiers modifiers)
{
    const TimeSpan &span = m_document.span();
    const bool control = modifiers & Qt::ControlModifier;
    // Shift is ignored because many layouts need it to type a plus, and the keypad flag so that
    // keypad keys work too.
    const auto others = modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (control && others == Qt::ControlModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        show(span.panned((key == Qt::Key_Left ? -0.1 : 0.1) * span.width()));
        return true;
    }
    if (others != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        show(span.zoomed(StepFactor));
        return true;
    case Qt::Key_Minus:
        show(span.zoomed(1.0 / StepFactor));
        return true;
    case Qt::Key_Home:
        show(TimeSpan(TimeSpan::WholeStart, span.width()));
        return true;
    case Qt::Key_End:
        // Keeps the width and moves only the start, so that the span's end falls on the whole's
        // end.
        show(TimeSpan(TimeSpan::WholeEnd - span.width(), span.width()));
        return true;
    case Qt::Key_0:
        show(TimeSpan());
        return true;
    default:
        return false;
    }
}

bool ZoomTool::eventFilter(QObject *watched, QEvent *event)
{
    QObject *plot = m_plot;
    if (watched != plot)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        return key(press->key(), press->modifiers());
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        // Some systems turn Shift+wheel into a horizontal wheel themselves.
        if (delta.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier)) {
            const int turn = delta.x() != 0 ? delta.x() : delta.y();
            // A positive turn pans towards earlier times: one notch of 120 adds -0.1 of a width,
            // two before the frame -0.2.
            m_pendingPan -= turn / Notch * 0.1;
        } else if (delta.y() != 0) {
            // The first turn of a batch fixes the time zoomed about; later ones only multiply the
            // factor.
            if (m_pendingFactor == 1.0)
                m_pendingAbout = timeAt(wheel->position().x());
            // A power lets partial notches add up: 240 gives 0.8 squared, 0.64, and -120 gives
            // 1.25, which undoes one notch in.
            m_pendingFactor *= std::pow(NotchFactor, delta.y() / Notch);
        }
        // A running timer is not restarted, since a steady stream of turns would then keep putting
        // the frame off.
        if (!m_frame.isActive())
            m_frame.start();
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        const double x = press->position().x();
        if (press->button() == Qt::MiddleButton) {
            m_panFrom = x;
            // Moves are measured from this saved span and not from the last one shown, so the pan
            // doesn't build up on itself.
            m_dragSpan = m_document.span();
            return true;
        }
        if (press->button() == Qt::LeftButton && press->modifiers() == Qt::ControlModifier) {
            m_zoomFrom = x;
            if (!m_band)
                m_band = new QRubberBand(QRubberBand::Rectangle, m_plot);
            m_band->setGeometry(int(x), 0, 1, m_plot->height());
            m_band->show();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        // Never taken: the plot area reports every move to the readout.
        const auto *move = static_cast<QMouseEvent *>(event);
        const double x = move->position().x();
        // Dragging right shows earlier times, so the curve follows the pointer: 100 of 800 pixels
        // over 4 s shifts by -0.5 s.
        if (m_panFrom && (move->buttons() & Qt::MiddleButton))
            show(m_dragSpan.panned((*m_panFrom - x) / m_plot->width() * m_dragSpan.width()));
        if (m_zoomFrom && m_band) {
            const double left = std::min(*m_zoomFrom, x);
            // The extra pixel keeps the band visible when the pointer is back where it began.
            m_band->setGeometry(int(left), 0, int(std::fabs(x - *m_zoomFrom)) + 1,
                                m_plot->height());
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::MiddleButton && m_panFrom) {
            m_panFrom.reset();
            return true;
        }
        if (release->button() == Qt::LeftButton && m_zoomFrom) {
            const double from = *m_zoomFrom;
            const double to = release->position().x();
            m_zoomFrom.reset();
            if (m_band)
                m_band->hide();
            // Either direction of drag gives an ordered span; a shorter one leaves the span alone,
            // though the release is still consumed.
            if (std::fabs(to - from) >= LeastDrag)
                show(TimeSpan::between(timeAt(std::min(from, to)), timeAt(std::max(from, to))));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
