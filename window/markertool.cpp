/*
 * Turns presses, drags and keys on the plot widget into changes to the document's list of markers.
 * The list lives in the document; what is kept here is which marker is picked, which is being
 * dragged and where the pointer last was. Events come in through the event filter, points become
 * seconds through the scale of the span shown, and set() hands the new list back. Placing,
 * dragging and the arrow keys all end in set(), so its clamping and ordering hold for all three.
 */
#include "markertool.h"

#include "displaylist.h"
#include "markersnap.h"
#include "module1.h"
#include "wavedocument.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

MarkerTool::MarkerTool(WaveDocument &document, QWidget *plot)
    : QObject(plot), m_document(document), m_plot(plot)
{
    m_plot->installEventFilter(this);
}

bool MarkerTool::canMark() const
{
    // snappedTime() dereferences the values, so place() and the press handler ask here first.
    return m_document.picture().wasErased() && m_document.picture().values().has_value();
}

ScaleMap MarkerTool::shown() const
{
    return shownScale(m_document.picture(), m_document.span());
}

double MarkerTool::secondsPerPixel() const
{
    // A span of 2 s across 400 pixels gives 0.005 s. The absolute value keeps the step positive
    // whichever way the scale runs.
    const ScaleMap scale = shown();
    return std::fabs(scale.x2() - scale.x1()) / scale.pixels().width();
}

std::optional<double> MarkerTool::timeOf(char name) const
{
    for (const Marker &m : m_document.layers().markers)
        if (m.name == name)
            return m.time;
    return std::nullopt;
}

void MarkerTool::set(char name, double time)
{
    // An arrow key pressed at either end of the range leaves the marker at that end.
    time = std::clamp(time, 0.0, Module1::LastX);
    std::vector<Marker> markers = m_document.layers().markers;
    const auto found = std::find_if(markers.begin(), markers.end(),
                                    [name](const Marker &m) { return m.name == name; });
    if (found != markers.end())
        found->time = time;
    else
        markers.push_back({name, time});
    // By name and not by time: A stays first even when it stands to the right of B.
    std::sort(markers.begin(), markers.end(),
              [](const Marker &a, const Marker &b) { return a.name < b.name; });
    m_picked = name;
    m_document.setMarkers(markers);
}

double MarkerTool::snappedTime(QPointF point) const
{
    const QPointF units = shown().toUnits(point);
    // The reach is passed in seconds: 4 pixels of 0.005 s each make 0.02 s, so it narrows as the
    // span does.
    return MarkerSnap::snapped(*m_document.picture().values(), m_document.layers().envelope,
                               units.x(), units.y(), SnapPixels * secondsPerPixel());
}

void MarkerTool::place(QPointF point)
{
    if (!canMark())
        return;
    double time = snappedTime(point);
    const auto a = timeOf('A');
    const auto b = timeOf('B');
    // With both down the nearer one moves, and A on a tie: with A at 1 s and B at 2 s, a point at
    // 1.5 s moves A.
    if (!a) {
        set('A', time);
    } else if (!b) {
        // On A, B would measure nothing: a pixel to its right, or to its
        // left at the plot's end.
        if (time == *a)
            time += (*a + secondsPerPixel() <= Module1::LastX ? 1.0 : -1.0) * secondsPerPixel();
        set('B', time);
    } else
        set(std::fabs(time - *a) <= std::fabs(time - *b) ? 'A' : 'B', time);
}

void MarkerTool::placeAtPointer()
{
    const QSizeF size = m_document.picture().scale().pixels();
    place(m_pointer.value_or(QPointF(size.width() / 2, size.height() / 2)));
}

void MarkerTool::clear()
{
    // Without this, Escape in the middle of a drag would be undone by the next move, which would
    // put the marker down again.
    m_dragging.reset();
    m_picked = 'A';
    m_document.setMarkers({});
}

bool MarkerTool::key(int key, Qt::KeyboardModifiers modifiers)
{
    if (!canMark())
        return false;
    switch (key) {
    case Qt::Key_M:
        placeAtPointer();
        return true;
    case Qt::Key_A:
    case Qt::Key_B:
        // Qt's codes for these two keys equal the characters 'A' and 'B', so the cast yields the
        // marker's name. The key is taken even if that marker is not down.
        if (timeOf(char(key)))
            m_picked = char(key);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const auto time = timeOf(m_picked);
        if (!time)
            return false;
        const double pixels = modifiers & Qt::ShiftModifier ? 10.0 : 1.0;
        set(m_picked, *time + (key == Qt::Key_Left ? -pixels : pixels) * secondsPerPixel());
        return true;
    }
    case Qt::Key_Escape:
        if (m_document.layers().markers.empty())
            return false;
        clear();
        return true;
    default:
        return false;
    }
}

bool MarkerTool::eventFilter(QObject *watched, QEvent *event)
{
    QObject *plot = m_plot;
    if (watched != plot)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Keys of the numeric pad carry a modifier of their own, which must not count. Ctrl or Alt
        // leaves the key to others, so Ctrl+M is not taken here.
        const auto others = press->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return others == Qt::NoModifier && key(press->key(), press->modifiers());
    }
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton || !canMark())
            return false;
        if (press->modifiers() == Qt::ShiftModifier) {
            place(press->position());
            return true;
        }
        // Hold of the line nearest the press, if it is near enough.
        const double x = press->position().x();
        std::optional<char> nearest;
        // Starting at the grip's width makes it the limit, and a distance of exactly 3 pixels
        // still counts. On a tie the later marker wins: lines at 100 and 104 pressed at 102 give
        // B.
        double distance = GripPixels;
        for (const Marker &m : m_document.layers().markers) {
            const double d = std::fabs(shown().toPixel(m.time, 0).x() - x);
            if (d <= distance) {
                distance = d;
                nearest = m.name;
            }
        }
        if (!nearest)
            return false;
        m_dragging = nearest;
        m_picked = *nearest;
        return true;
    }
    case QEvent::MouseMove: {
        // Never taken: the plot area reports every move to the readout.
        const auto *move = static_cast<QMouseEvent *>(event);
        m_pointer = move->position();
        // The button is tested too, so a drag whose release never arrived does not go on following
        // the pointer.
        if (m_dragging && (move->buttons() & Qt::LeftButton))
            set(*m_dragging, snappedTime(move->position()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragging || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_dragging.reset();
        return true;
    default:
        return false;
    }
}
