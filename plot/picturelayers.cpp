#include "picturelayers.h"

#include "displaylist.h"
#include "module1.h"
#include "pixelgrid.h"
#include "plotseries.h"
#include "scalemap.h"
#include "screenstyle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace {

using TrueCurve::Range;

// The envelope's dashes, in logical pixels along x.
constexpr double DashPeriod = 8.0;
constexpr double DashLength = 5.0;

// Samples this many logical pixels apart or more show as dots on their
// lines, two pixels wider than the line's pen.
constexpr double SampleDotSpacing = 8.0;
constexpr int SampleDotGrowth = 2;

void addSampleDots(std::vector<PaintItem> &items, const DisplayList &picture, const ScaleMap &map,
                   QSizeF logicalSize, qreal ratio)
{
    const QRectF area(QPointF(0, 0), logicalSize);
    for (const PlotSeries &series : seriesOf(picture)) {
        const auto &points = series.points;
        if (points.size() < 2 || std::fabs(map.toPixel(points[1].x, 0).x() -
                                           map.toPixel(points[0].x, 0).x()) < SampleDotSpacing)
            continue;
        const int width =
            (series.series == Series::Sum ? Module1::SumDrawWidth : 1) + SampleDotGrowth;
        for (const PlotSeries::Point &p : points) {
            const QPointF pixel = map.toPixel(p.x, p.y);
            if (area.contains(pixel))
                items.emplace_back(PaintDot{series.colour, PixelGrid::dot(pixel, width, ratio)});
        }
    }
}

// A series' columns as blocks of device pixels: each column's rows, from
// the pixel of its range's top to that of its bottom, under the series' pen
// (as many device pixels wide and as many more tall). Neighbouring columns
// share the value at the time between them, so their rows meet and a slow
// wave comes out as one unbroken line; that also makes what the pens of the
// columns over one device column paint there a single run, which is filled
// once, and runs alike side by side are one rectangle.
void addColumns(std::vector<PaintItem> &items, const std::vector<Range> &ranges, double sign,
                ColorWord colour, int width, const ScaleMap &map, QSizeF logicalSize, qreal ratio,
                bool dashed)
{
    const int pen = PixelGrid::devicePenWidth(width, ratio);
    // The pen's pixels left of and above its centre pixel: 0 for a pen of 1 or 2, 1 for a pen of 3
    // or 4. The remaining pixels go right and below.
    const int before = (pen - 1) / 2;
    const int margin = static_cast<int>(std::ceil(PixelGrid::ClipMargin * ratio));
    const double top = -margin;
    const double bottom = std::ceil(logicalSize.height() * ratio) + margin;

    struct Rows
    {
        int first = 0;
        int last = -1; // none
    };
    const int count = int(ranges.size());
    std::vector<Rows> rows(ranges.size());
    for (int c = 0; c < count; ++c) {
        // Measured at the column's centre in logical pixels, so dashes keep their size at any
        // ratio. At ratio 2, columns 0 to 9 are drawn and 10 to 15 left out.
        if (dashed && std::fmod((c + 0.5) / ratio, DashPeriod) >= DashLength)
            continue;
        const Range &r = ranges[std::size_t(c)];
        const double y1 = map.toPixel(0.0, sign * r.high).y() * ratio;
        const double y2 = map.toPixel(0.0, sign * r.low).y() * ratio;
        // A sign of -1 turns the range upside down, so the upper and lower ends are sorted out
        // here rather than taken from high and low.
        const double upper = std::floor(std::min(y1, y2));
        const double lower = std::floor(std::max(y1, y2));
        // A range wholly outside the picture and its margin keeps the empty Rows. Any other is cut
        // to the margin before the conversion to int, which very steep curves could otherwise
        // overflow.
        if (lower >= top && upper <= bottom)
            rows[std::size_t(c)] = {int(std::max(upper, top)), int(std::min(lower, bottom))};
    }

    bool extending = false;
    // Column c paints the device columns from c - before to c - before + pen - 1, so x runs beyond
    // both ends of the ranges. The inner loop is the reverse: with a pen of 3, x = 10 gathers
    // columns 9 to 11. An empty list of ranges adds nothing.
    for (int x = -before; x < count - before + pen - 1; ++x) {
        Rows run{};
        for (int c = std::max(0, x + before - pen + 1); c <= std::min(count - 1, x + before); ++c) {
            const Rows &own = rows[std::size_t(c)];
            if (own.last < own.first)
                continue;
            const int first = own.first - before;
            const int last = own.last - before + pen - 1;
            run = run.last < run.first ? Rows{first, last}
                                       : Rows{std::min(run.first, first), std::max(run.last, last)};
        }
        if (run.last < run.first) {
            // Without this the next block of equal height would be joined across the gap, filling
            // in the space between dashes.
            extending = false;
            continue;
        }
        const QRect block(x, run.first, 1, run.last - run.first + 1);
        // Only a block added by this call may be widened. At the start, items may be empty or end
        // with another curve's block, and extending keeps back() from being used then.
        auto *previous = extending ? std::get_if<PaintDot>(&items.back()) : nullptr;
        if (previous && previous->block.top() == block.top() &&
            previous->block.bottom() == block.bottom()) {
            previous->block.setRight(x);
        } else {
            items.emplace_back(PaintDot{colour, block});
            extending = true;
        }
    }
}

} // namespace

std::optional<PlotValues> wholePlotOf(const DisplayList &picture)
{
    const auto &values = picture.values();
    if (!values || !picture.wasErased())
        return std::nullopt;
    std::vector<Series> expected;
    if (values->wave1)
        expected.push_back(Series::Wave1);
    if (values->wave2)
        expected.push_back(Series::Wave2);
    if (values->wave1 && values->wave2)
        expected.push_back(Series::Sum);
    const std::vector<PlotSeries> series = seriesOf(picture);
    if (series.size() != expected.size())
        return std::nullopt;
    for (std::size_t i = 0; i < series.size(); ++i)
        if (series[i].series != expected[i] ||
            series[i].points.size() != std::size_t(Module1::SeriesLines))
            return std::nullopt;
    const ScaleMap &scale = picture.scale();
    if (scale.x1() != 0.0 || scale.x2() != Module1::LastX)
        return std::nullopt;
    return values;
}

bool zoomedTo(const DisplayList &picture, const TimeSpan &span)
{
    const ScaleMap &scale = picture.scale();
    return !span.isWhole() && scale.x1() == 0.0 && scale.x2() == Module1::LastX;
}

ScaleMap shownScale(const DisplayList &picture, const TimeSpan &span)
{
    const ScaleMap &scale = picture.scale();
    return zoomedTo(picture, span) ? scale.withX(span.start(), span.end()) : scale;
}

std::optional<TrueCurve::Curves> trueCurvesOf(const DisplayList &picture, QSizeF logicalSize,
                                              qreal ratio, const PictureLayers &layers,
                                              const TimeSpan &span)
{
    const auto values = wholePlotOf(picture);
    if (!values)
        return std::nullopt;
    const ScaleMap &scale = picture.scale();
    const auto columns =
        span.isWhole()
            ? TrueCurve::Columns::across(Module1::LastX, logicalSize.width(), ratio)
            : TrueCurve::Columns::across(span.start(), span.end(), logicalSize.width(), ratio);
    const double pixel = std::fabs(scale.y2() - scale.y1()) / (logicalSize.height() * ratio);
    return TrueCurve::curvesOf(*values, columns, pixel, layers.trueCurve, layers.envelope);
}

std::vector<PaintItem> layeredItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                    const PictureLayers &layers, const TimeSpan &span)
{
    std::vector<PaintItem> items;
    const auto curves = layers.trueCurve || layers.envelope
                            ? trueCurvesOf(picture, logicalSize, ratio, layers, span)
                            : std::nullopt;
    const ScaleMap shown = shownScale(picture, span);
    const bool zoomed = zoomedTo(picture, span);
    if (curves && layers.trueCurve) {
        const ScaleMap &map = picture.scale();
        const std::array<std::pair<const std::vector<Range> *, ColorWord>, 3> series{{
            {&curves->wave1, Module1::Wave1Colour},
            {&curves->wave2, Module1::Wave2Colour},
            {&curves->sum, Module1::SumColour},
        }};
        for (const auto &[ranges, colour] : series) {
            const int width = colour == Module1::SumColour ? Module1::SumDrawWidth : 1;
            addColumns(items, *ranges, 1.0, colour, width, map, logicalSize, ratio, false);
        }
    } else if (!zoomed) {
        items = paintItems(picture, logicalSize, ratio);
    } else {
        items = paintItems(picture, logicalSize, ratio, span);
        addSampleDots(items, picture, shown, logicalSize, ratio);
    }
    if (curves)
        for (const double sign : {1.0, -1.0})
            addColumns(items, curves->envelope, sign, ScreenStyle::EnvelopeColour, 1,
                       picture.scale(), logicalSize, ratio, true);
    if (!layers.markers.empty()) {
        std::vector<PaintItem> marks =
            markerItems(picture, logicalSize, ratio, layers.markers, span);
        items.insert(items.end(), std::make_move_iterator(marks.begin()),
                     std::make_move_iterator(marks.end()));
    }
    return items;
}

std::vector<PaintItem> markerItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                   const std::vector<Marker> &markers, const TimeSpan &span)
{
    const ScaleMap shown = shownScale(picture, span);
    // Five pixels by seven, a row to a string, 'X' for a pixel lit.
    static constexpr std::array<std::array<const char *, 7>, 2> Letters{{
        {" XXX ", "X   X", "X   X", "XXXXX", "X   X", "X   X", "X   X"},
        {"XXXX ", "X   X", "X   X", "XXXX ", "X   X", "X   X", "XXXX "},
    }};
    std::vector<PaintItem> items;
    std::vector<QRect> backings;
    const int pen = PixelGrid::devicePenWidth(1, ratio);
    const int height = static_cast<int>(std::ceil(logicalSize.height() * ratio));
    for (const Marker &marker : markers) {
        const double x = shown.toPixel(marker.time, 0.0).x();
        if (!(x >= 0.0 && x < logicalSize.width()))
            continue;
        const int column = static_cast<int>(std::floor(x * ratio));
        items.emplace_back(PaintDot{ScreenStyle::MarkerColour, QRect(column, 0, pen, height)});
        if (marker.name != 'A' && marker.name != 'B')
            continue;
        // The letter's pixels as the pen's blocks, two pixels right of the
        // line and above the bottom: the readout has the top left corner.
        // Near the right edge the letter goes left of its line instead, so
        // that it is seen whole.
        const auto &rows = Letters[std::size_t(marker.name - 'A')];
        const int width = static_cast<int>(std::ceil(logicalSize.width() * ratio));
        const int left = column + 9 * pen <= width ? column + 3 * pen : column - 7 * pen;
        int top = height - (2 + int(rows.size())) * pen;
        // On the picture's black, a pixel round it, so that the letter reads
        // over the white sum too; above the other's where the two would meet.
        QRect backing(left - pen, top - pen, 7 * pen, (int(rows.size()) + 2) * pen);
        for (const QRect &other : backings)
            if (backing.intersects(other)) {
                backing.moveBottom(other.top() - 1);
                top = backing.top() + pen;
            }
        backings.push_back(backing);
        items.emplace_back(PaintDot{picture.backColour(), backing});
        for (int row = 0; row < int(rows.size()); ++row) {
            const std::string_view bits = rows[std::size_t(row)];
            for (std::size_t from = bits.find('X'); from != std::string_view::npos;
                 from = bits.find('X', from)) {
                const std::size_t to = std::min(bits.find(' ', from), bits.size());
                items.emplace_back(PaintDot{
                    ScreenStyle::MarkerColour,
                    QRect(left + int(from) * pen, top + row * pen, int(to - from) * pen, pen)});
                from = to;
            }
        }
    }
    return items;
}
