#pragma once

#include "markerletters.h"
#include "reportcurves.h"
#include "reportlegend.h"
#include "reportpens.h"
#include "series.h"
#include "timespan.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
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
//
// It composes its parts, each of its own: the fonts and rich text
// (reportfonts, richtext), the legend (reportlegend), the ticks
// (reportscale), the markers' letters (markerletters), where everything
// goes (reportlayout), the pens (reportpens) and the curves (reportcurves).
namespace ReportRenderer {

// A report figure's size when none is asked for, in pixels: the plot area's
// width, and a height that leaves room for the axes and the legend.
constexpr QSize DefaultSize{969, 600};

using Series = ::Series;

struct Options
{
    // Each text in a colour of its own (the red channel its index from 1,
    // no green, full blue) and the rest in pure blue, without antialiasing:
    // to find in a rendering where each label's pixels went.
    bool labelMarkers = false;
    // The curves for a frame as laid out, in `ratio` columns to the
    // painter's unit (the device's pixels, or a printer's dots up to 300 an
    // inch); asked for once the frame is placed. The renderer knows the
    // frame, whoever gives the curves knows the waves.
    std::function<ColumnCurves(const Layout &layout, qreal ratio)> columns{};
    std::vector<MarkerLine> markers{};
    std::vector<LegendRow> legend{};
    // A note under the legend, in pieces that go on lines of their own
    // where it does not fit on one.
    QStringList note{};
    // The stretch of the plot's time the frame shows; zoomed in, the time
    // axis ticks in the unit that reads best, s, ms or µs.
    TimeSpan span{};
    // A second frame under the first, of the same curves over this stretch
    // of time, which a bracket on the first one's time axis shows.
    std::optional<TimeSpan> detail{};
};

// Fills the target with white and draws the figure inside it, antialiased;
// where the figure's first frame went.
Layout render(QPainter &painter, const DisplayList &picture, const QRectF &target,
              const Options &options = {});

// The figure on an image of size × ratio pixels that knows its ratio.
QImage image(const DisplayList &picture, QSize size, qreal ratio = 1.0,
             const Options &options = {});

} // namespace ReportRenderer
