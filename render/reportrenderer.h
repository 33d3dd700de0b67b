#pragma once

#include "colorword.h"
#include "scalemap.h"
#include "series.h"

#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class DisplayList;
class QPainter;

// The picture as a figure for a report: on white, inside a thin frame with
// tick marks and numbered ticks, time in seconds along the bottom and the
// value up the side over the picture's own scale, and a legend naming each
// series drawn with the values the plot read. The curves are the picture's
// own samples, mapped into the frame. Everything scales with the target,
// text included, down to a smallest size of text; the layout is worked in
// design units of a 13-pixel font and measured with the font before anything
// is placed. Needs fonts, and so an application object.
namespace ReportRenderer {

// A report figure's size when none is asked for, in pixels: the plot area's
// width, and a height that leaves room for the axes and the legend.
constexpr QSize DefaultSize{969, 600};

using Series = ::Series;

// A series' pen at `scale` painter units per design unit: wave 1 solid, wave 2
// dashed, the sum solid and twice as wide, so a grey print tells them apart.
QPen seriesPen(Series series, qreal scale);
// The envelope's: thin, in short dashes. The markers': thin and solid.
QPen envelopePen(qreal scale);
QPen markerPen(qreal scale);

// Where the figure's parts went, in the painter's coordinates, for a layer
// drawn over it.
struct Layout
{
    QRectF plot;       // the frame: the picture's scale maps onto it
    ScaleMap units;    // the picture's units onto the frame's size
    qreal scale = 1.0; // painter units per design unit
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

// A measuring marker: a line across the frame at a time, its letter above.
struct MarkerLine
{
    char name = 'A';
    double time = 0.0;
};

// A row of the legend after the series': its sample and its text, in
// pieces that go on lines of their own where the row does not fit on one.
struct LegendRow
{
    enum class Sample
    {
        Envelope,
        Markers
    };
    Sample sample = Sample::Envelope;
    QStringList pieces;
};

struct Options
{
    // Each text in a colour of its own (the red channel its index from 1,
    // no green, full blue) and the rest in pure blue, without antialiasing:
    // to find in a rendering where each label's pixels went.
    bool labelMarkers = false;
    // The curves for the frame as laid out, in `ratio` columns to the
    // painter's unit (the device's pixels, or a printer's dots up to 300 an
    // inch); asked for once the frame is placed. The renderer knows the
    // frame, whoever gives the curves knows the waves.
    std::function<ColumnCurves(const Layout &layout, qreal ratio)> columns{};
    std::vector<MarkerLine> markers{};
    std::vector<LegendRow> legend{};
    // A note under the legend, in pieces that go on lines of their own
    // where it does not fit on one.
    QStringList note{};
};

// Fills the target with white and draws the figure inside it, antialiased.
Layout render(QPainter &painter, const DisplayList &picture, const QRectF &target,
              const Options &options = {});

// The figure on an image of size × ratio pixels that knows its ratio.
QImage image(const DisplayList &picture, QSize size, qreal ratio = 1.0,
             const Options &options = {});

// One curve, given in the picture's units, mapped onto the plot rectangle and
// cut where it leaves it. Shared by every layer of curves.
void drawCurve(QPainter &painter, const Layout &layout, std::span<const QPointF> points,
               const QPen &pen);

// The picture's series, each in the pen given for it.
void drawCurves(QPainter &painter, const DisplayList &picture, const Layout &layout,
                const std::function<QPen(Series)> &penOf);

} // namespace ReportRenderer
