#include "reportcurves.h"

#include "displaylist.h"
#include "pixelgrid.h"
#include "plotseries.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ReportRenderer {

namespace {

// Qt strokes a long antialiased polyline several times slower than the
// same line in short pieces; with round caps and joins the pieces, which
// share their ends, make exactly the same stroke.
constexpr qsizetype PieceSegments = 16;

// The stretches of a polyline a dashed pen inks, each its own polyline.
// Dashed here rather than by each device, so that every renderer puts the
// dashes in the same places (poppler's drift along a long polyline).
std::vector<QPolygonF> dashesOf(const QPolygonF &line, const QPen &pen)
{
    const qreal unit = std::max<qreal>(pen.widthF(), 1);
    const QList<qreal> pattern = pen.dashPattern();
    std::vector<QPolygonF> dashes;
    if (pattern.isEmpty() || line.size() < 2)
        return dashes;
    qsizetype element = 0;
    qreal left = pattern[0] * unit; // of the current element
    QPolygonF dash{line[0]};
    for (qsizetype i = 1; i < line.size(); ++i) {
        QPointF from = line[i - 1];
        const QPointF to = line[i];
        qreal length = QLineF(from, to).length();
        while (length > left) {
            const QPointF end = from + (to - from) * (left / length);
            length -= left;
            from = end;
            if (element % 2 == 0) {
                dash << end;
                dashes.push_back(dash);
            }
            element = (element + 1) % pattern.size();
            left = pattern[element] * unit;
            dash = element % 2 == 0 ? QPolygonF{end} : QPolygonF{};
        }
        left -= length;
        if (element % 2 == 0)
            dash << to;
    }
    if (dash.size() > 1)
        dashes.push_back(dash);
    return dashes;
}

// On an image, Qt strokes a wide line through the outline of its stroke,
// at a cost far beyond its pixels once it covers much of a large image
// (a wave near 10 Hz zigzags from top to bottom 200 times); a segment with
// flat ends it fills along the line at the cost of its pixels. Past this
// many device pixels of ink a polyline goes as such segments and a disc at
// each joint and round end, which cover the same shape (blending twice
// where they overlap at the edge). The sum at 969 × 600 inks at most about
// 300 000, and below this keeps the stroke it always had.
constexpr qreal LargeStrokePixels = 4e5;

// Whether the polyline in this pen covers more than LargeStrokePixels of
// an image's pixels.
bool isLargeOnImage(const QPainter &painter, const QPolygonF &line, const QPen &pen)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::sqrt(std::fabs(toDevice.determinant()));
    qreal length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length * pen.widthF() * scale * scale > LargeStrokePixels;
}

// A polyline as segments with flat ends in the solid pen, and discs of its
// width at the joints and, for `roundEnds`, at both ends.
void drawSegments(QPainter &painter, const QPolygonF &line, const QPen &solid, bool roundEnds)
{
    QPen flat(solid);
    flat.setCapStyle(Qt::FlatCap);
    painter.setPen(flat);
    QList<QLineF> segments;
    segments.reserve(line.size());
    for (qsizetype i = 1; i < line.size(); ++i)
        segments.append(QLineF(line[i - 1], line[i]));
    painter.drawLines(segments);
    painter.setPen(Qt::NoPen);
    painter.setBrush(solid.color());
    const qreal radius = solid.widthF() / 2;
    for (qsizetype i = roundEnds ? 0 : 1; i < (roundEnds ? line.size() : line.size() - 1); ++i)
        painter.drawEllipse(line[i], radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(solid);
}

} // namespace

// A polyline in the pen, dashed here and drawn in pieces.
void strokePolyline(QPainter &painter, const QPolygonF &line, const QPen &pen)
{
    QPen solid(pen);
    solid.setStyle(Qt::SolidLine);
    painter.setPen(solid);
    painter.setBrush(Qt::NoBrush);
    const bool round = pen.capStyle() == Qt::RoundCap;
    const bool large = pen.joinStyle() == Qt::RoundJoin &&
                       (round || pen.capStyle() == Qt::FlatCap) &&
                       isLargeOnImage(painter, line, pen);
    if (pen.style() != Qt::SolidLine) {
        for (const QPolygonF &dash : dashesOf(line, pen)) {
            if (large)
                drawSegments(painter, dash, solid, round);
            else
                painter.drawPolyline(dash);
        }
    } else if (large) {
        drawSegments(painter, line, solid, round);
    } else if (round && pen.joinStyle() == Qt::RoundJoin) {
        for (qsizetype i = 0; i + 1 < line.size(); i += PieceSegments)
            painter.drawPolyline(line.mid(i, PieceSegments + 1));
    } else {
        painter.drawPolyline(line);
    }
}

namespace {

// Whether a dash pattern, in units, inks the point `at` along its line.
bool inked(const QList<qreal> &pattern, qreal unit, qreal at)
{
    qreal period = 0;
    for (const qreal length : pattern)
        period += length * unit;
    if (!(period > 0))
        return true;
    qreal along = std::fmod(at, period);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        along -= pattern[i] * unit;
        if (along < 0)
            return i % 2 == 0;
    }
    return false;
}

// The outline of blocks side by side, each overlapping or touching the
// next along x and along y: where several cover an x, the highest top and
// the lowest bottom of those, so that at each x it is one interval. Cut at
// each of `cuts` (ascending) into pieces, each walked along the top from the
// left and back along the bottom, and added to the path of its stretch
// between cuts.
void addOutline(std::vector<QPainterPath> &paths, const std::vector<QRectF> &blocks,
                const std::vector<qreal> &cuts)
{
    if (blocks.empty())
        return;
    std::vector<qreal> edges;
    edges.reserve(2 * blocks.size());
    for (const QRectF &b : blocks) {
        edges.push_back(b.left());
        edges.push_back(b.right());
    }
    const auto cutFrom = std::upper_bound(cuts.begin(), cuts.end(), blocks.front().left());
    const auto cutTo = std::lower_bound(cutFrom, cuts.end(), blocks.back().right());
    edges.insert(edges.end(), cutFrom, cutTo);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    QPolygonF top;
    QPolygonF bottom;
    auto stretch = std::size_t(cutFrom - cuts.begin());
    auto nextCut = cutFrom;
    const auto close = [&] {
        for (qsizetype i = bottom.size(); i-- > 0;)
            top << bottom[i];
        if (!top.isEmpty()) {
            paths[stretch].addPolygon(top);
            paths[stretch].closeSubpath();
        }
        top.clear();
        bottom.clear();
    };
    std::size_t first = 0; // the first block still reaching past an edge
    std::size_t last = 0;  // one past the last begun by it
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const qreal from = edges[k];
        const qreal to = edges[k + 1];
        if (nextCut != cutTo && *nextCut <= from) {
            close();
            ++nextCut;
            ++stretch;
        }
        while (first < blocks.size() && blocks[first].right() < to)
            ++first;
        while (last < blocks.size() && blocks[last].left() <= from)
            ++last;
        if (first >= last)
            continue; // within a chain there is no such gap
        qreal high = blocks[first].top();
        qreal low = blocks[first].bottom();
        for (std::size_t i = first + 1; i < last; ++i) {
            high = std::min(high, blocks[i].top());
            low = std::max(low, blocks[i].bottom());
        }
        if (!top.isEmpty() && top.back().y() == high && top.back().x() == from)
            top.back().setX(to);
        else
            top << QPointF(from, high) << QPointF(to, high);
        if (!bottom.isEmpty() && bottom.back().y() == low && bottom.back().x() == from)
            bottom.back().setX(to);
        else
            bottom << QPointF(from, low) << QPointF(to, low);
    }
    close();
}

// On an image, Qt's rasteriser walks a path's every edge once for each band
// of rows it fills, and the bands grow in number with the edges: a path
// costs the square of its size. A curve's columns are filled in stretches of
// this many device pixels, each a path of its own; cut between pixels, the
// stretches share no pixel, so nothing is blended twice at a cut.
constexpr int StretchPixels = 64;

// Where the stretches of the painter's device meet, in painter units
// across [from, to]; none for a device that is not painted by Qt's
// rasteriser, where one path costs what its edges cost.
std::vector<qreal> stretchCuts(const QPainter &painter, qreal from, qreal to)
{
    std::vector<qreal> cuts;
    const QPaintEngine *engine = painter.paintEngine();
    const QTransform toDevice = painter.deviceTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || toDevice.isRotating() ||
        !(toDevice.m11() > 0))
        return cuts;
    const qreal first = std::ceil(toDevice.map(QPointF(from, 0)).x() / StretchPixels);
    const qreal last = std::floor(toDevice.map(QPointF(to, 0)).x() / StretchPixels);
    for (qreal k = first; k <= last; ++k)
        cuts.push_back((k * StretchPixels - toDevice.dx()) / toDevice.m11());
    return cuts;
}

} // namespace

// A curve given as its range in each column of device pixels across the
// frame: each column filled from its range's top to its bottom and half the
// pen beyond, as wide as the pen, so that the shared ends of neighbouring
// columns make a slow wave a line of the pen and a fast one a band. A dashed
// pen leaves out the columns its gaps fall on, measured along the line
// through the middles of the columns' ranges: along a slow wave as its
// samples' dashes are, across a band that stays put as stripes. The blocks
// go as the outlines of the runs that meet, rather than as rectangles that
// overlap: on an image Qt fills many tall rectangles at a cost that grows
// with their number times their height, an outline at the cost of its
// edges.
void drawColumns(QPainter &painter, const Layout &layout, const std::vector<Span> &spans,
                 double sign, const QPen &pen, qreal ratio)
{
    const qreal column = 1 / ratio;
    const qreal halfPen = pen.widthF() / 2;
    const qreal halfWidth = std::max(pen.widthF(), column) / 2;
    const QList<qreal> pattern = pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern();
    const qreal unit = std::max<qreal>(pen.widthF(), 1);
    const qreal width = layout.plot.width();
    const qreal height = layout.plot.height();
    const std::vector<qreal> cuts = stretchCuts(painter, layout.plot.left(), layout.plot.right());
    std::vector<QPainterPath> paths(cuts.size() + 1);
    for (QPainterPath &path : paths)
        path.setFillRule(Qt::WindingFill);
    std::vector<QRectF> run;
    qreal along = 0;
    std::optional<qreal> lastMiddle;
    const auto flush = [&] {
        addOutline(paths, run, cuts);
        run.clear();
    };
    for (std::size_t c = 0; c < spans.size(); ++c) {
        const qreal centre = (qreal(c) + 0.5) * column;
        if (centre > width)
            break;
        const qreal y1 = layout.units.toPixel(0, sign * spans[c].high).y();
        const qreal y2 = layout.units.toPixel(0, sign * spans[c].low).y();
        const qreal middle = (y1 + y2) / 2;
        along += lastMiddle ? std::hypot(column, middle - *lastMiddle) : column / 2;
        lastMiddle = middle;
        const qreal top = std::max(std::min(y1, y2) - halfPen, -halfPen);
        const qreal bottom = std::min(std::max(y1, y2) + halfPen, height + halfPen);
        if (!inked(pattern, unit, along) || !(top < bottom)) {
            flush();
            continue;
        }
        const QRectF block = QRectF(QPointF(std::max<qreal>(centre - halfWidth, 0), top),
                                    QPointF(std::min(centre + halfWidth, width), bottom))
                                 .translated(layout.plot.topLeft());
        if (!run.empty() &&
            (block.left() > run.back().right() || block.top() > run.back().bottom() ||
             block.bottom() < run.back().top()))
            flush();
        run.push_back(block);
    }
    flush();
    for (const QPainterPath &path : paths)
        if (!path.isEmpty())
            painter.fillPath(path, pen.color());
}

namespace {

// A printer's dots are finer than any eye needs a curve's columns: at 1200
// dots per inch a page of them is 40 000 rectangles, which the print
// filters take minutes to rasterise.
constexpr int MostColumnsPerInch = 300;

} // namespace

// The columns to the painter's unit, along x: the device's pixels, or for a
// device of more dots per inch, MostColumnsPerInch.
qreal columnRatio(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    qreal ratio = std::hypot(toDevice.m11(), toDevice.m12());
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : 0;
    if (dpi > MostColumnsPerInch)
        ratio *= qreal(MostColumnsPerInch) / dpi;
    return std::max(ratio, qreal(1e-6));
}

void drawCurve(QPainter &painter, const Layout &layout, std::span<const QPointF> points,
               const QPen &pen)
{
    painter.save();
    const QPointF origin = layout.plot.topLeft();
    const auto at = [&](QPointF p) {
        return origin + layout.units.toPixel(p.x(), p.y());
    };
    const auto stroke = [&](const QPolygonF &line) {
        strokePolyline(painter, line, pen);
    };
    // Cut at the frame rather than clipped: the same geometry on every
    // device, and a dashed line's pattern runs on along each piece.
    QPolygonF piece;
    const auto flush = [&] {
        if (piece.size() > 1)
            stroke(piece);
        piece.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto part = PixelGrid::clipped(at(points[i - 1]), at(points[i]), layout.plot);
        if (!part) {
            flush();
            continue;
        }
        if (piece.isEmpty() || piece.back() != part->first) {
            flush();
            piece << part->first;
        }
        piece << part->second;
    }
    flush();
    painter.restore();
}

void drawCurves(QPainter &painter, const DisplayList &picture, const Layout &layout,
                const std::function<QPen(Series)> &penOf)
{
    for (const PlotSeries &s : seriesOf(picture)) {
        const auto series = s.series;
        if (!series)
            continue;
        std::vector<QPointF> points;
        points.reserve(s.points.size());
        for (const PlotSeries::Point &p : s.points)
            points.emplace_back(p.x, p.y);
        drawCurve(painter, layout, points, penOf(*series));
    }
}

} // namespace ReportRenderer
