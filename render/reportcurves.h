#pragma once

#include "scalemap.h"
#include "series.h"
#include "timespan.h"

#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <functional>
#include <span>
#include <vector>

class DisplayList;
class QPainter;

namespace ReportRenderer {

// Where the figure's parts went, in the painter's coordinates, for a layer
// drawn over it.
struct Layout
{
    QRectF plot;       // the frame: the picture's scale maps onto it
    ScaleMap units;    // the picture's units onto the frame's size
    qreal scale = 1.0; // painter units per design unit
    TimeSpan span{};   // the time the frame shows
};

// The range a curve takes over one column, in the picture's units.
struct Span
{
    double low = 0.0;
    double high = 0.0;
};

// Curves worked out afresh for the frame: a range for each column of device
// pixels across it, from its left edge on. The series, when there are any,
// are drawn so in place of the picture's samples; the envelope's upper
// curve is drawn with its mirror below. Empty ones are not drawn.
struct ColumnCurves
{
    std::vector<Span> wave1;
    std::vector<Span> wave2;
    std::vector<Span> sum;
    std::vector<Span> envelope;
};

// A polyline in the pen, dashed here (so that every device puts the dashes
// in the same places) and drawn at the cost of its pixels.
void strokePolyline(QPainter &painter, const QPolygonF &line, const QPen &pen);

// A curve given as its range in each column of `ratio` columns to the
// painter's unit across the frame, as a line of the pen where it is slow
// and a band where it is fast; `sign` -1 draws it mirrored.
void drawColumns(QPainter &painter, const Layout &layout, const std::vector<Span> &spans,
                 double sign, const QPen &pen, qreal ratio);

// The columns to the painter's unit, along x: the device's pixels, or for a
// device of more dots per inch (a printer), fewer.
qreal columnRatio(const QPainter &painter);

// One curve, given in the picture's units, mapped onto the plot rectangle and
// cut where it leaves it. Shared by every layer of curves.
void drawCurve(QPainter &painter, const Layout &layout, std::span<const QPointF> points,
               const QPen &pen);

// The picture's series, each in the pen given for it.
void drawCurves(QPainter &painter, const DisplayList &picture, const Layout &layout,
                const std::function<QPen(Series)> &penOf);

} // namespace ReportRenderer
