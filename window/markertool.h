#pragma once

#include "picturelayers.h"

#include <QObject>
#include <QPointF>

#include <optional>

class QWidget;
class WaveDocument;

// The two measuring markers on the plot area, once a plot is drawn. Shift+
// click puts down A, then B, then moves the nearer; a marker's line can be
// dragged. With the plot area focused, M puts one down where the pointer
// last was over the plot (else in the middle), A and B pick one, Left and
// Right move the one picked by a pixel (with Shift by ten) and Escape takes
// both away. B put down where A is goes a pixel beside it, so that the two
// measure something. Put down or dragged, a marker lands on a peak within a few
// pixels (MarkerSnap); moved by the keys, it goes exactly where it is sent.
// The pointer's moves still reach the plot area, so the readout follows
// them as it always has.
class MarkerTool : public QObject
{
    Q_OBJECT

public:
    MarkerTool(WaveDocument &document, QWidget *plot);

    // A marker put down at a point of the plot area, in logical pixels, as
    // Shift+click puts it.
    void place(QPointF point);
    // As M does.
    void placeAtPointer();
    void clear();
    // The marker the arrow keys move: the last put down, dragged or picked.
    char picked() const { return m_picked; }

    // How near a peak a marker is pulled to it, and how near its line a
    // press takes hold of it, in logical pixels.
    static constexpr double SnapPixels = 4.0;
    static constexpr double GripPixels = 3.0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool canMark() const;
    std::optional<double> timeOf(char name) const;
    void set(char name, double time);
    double snappedTime(QPointF point) const;
    // The picture's mapping over the span shown.
    ScaleMap shown() const;
    double secondsPerPixel() const;
    bool key(int key, Qt::KeyboardModifiers modifiers);

    WaveDocument &m_document;
    // The plot area, kept apart from the window: while the window is being
    // destroyed, events still reach the filter.
    QWidget *m_plot;
    char m_picked = 'A';
    std::optional<char> m_dragging;
    std::optional<QPointF> m_pointer; // where the pointer last was over the plot
};
