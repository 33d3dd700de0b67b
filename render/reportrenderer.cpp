#include "reportrenderer.h"

#include "displaylist.h"
#include "numbertext.h"
#include "pixelgrid.h"
#include "plotseries.h"
#include "reportstyle.h"
#include "ticks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ReportRenderer {

namespace {

// The layout's units: a 13-pixel font on a figure of 969 × 600. A larger
// target scales them up, a smaller one down, but never below text of
// MinimumTextSize painter units; there the design grows instead.
constexpr int FontSize = 13;
constexpr int SuperscriptSize = 9;
constexpr qreal SuperscriptRaise = 0.45 * FontSize;
constexpr QSizeF DesignSize(969, 600);
constexpr qreal MinimumTextSize = 8;
constexpr QSizeF SmallestFigure(320, 200);

constexpr qreal Pad = 0.8 * FontSize;          // around the figure
constexpr qreal TickLength = 0.4 * FontSize;   // outward from the frame
constexpr qreal LabelGap = 0.3 * FontSize;     // tick to label, and between labels
constexpr qreal TitleGap = 0.3 * FontSize;     // labels to the axis title
constexpr qreal LegendGap = 0.6 * FontSize;    // legend to the frame's labels
constexpr qreal SampleLength = 2.4 * FontSize; // the legend's stroke of each pen
constexpr qreal SampleGap = 0.5 * FontSize;
constexpr qreal EntryGap = 1.5 * FontSize;
// At the smallest size still three quarters of a pixel: fainter, a frame
// looks washed out, and renderers that widen thin strokes disagree.
constexpr qreal FrameWidth = 1.2;
// Ticks of a nice step for about this many, then coarser while they crowd.
constexpr int MostTicks = 11;
constexpr qreal WaveWidth = 1.6;
constexpr qreal EnvelopeWidth = 1.0;
constexpr qreal MarkerWidth = 1.0;

QColor toQColor(ColorWord c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

const QColor Ink = toQColor(ReportStyle::InkColour);

// Text with superscripts: a number's exponent is a run of its own.
struct Run
{
    QString text;
    bool superscript = false;
};
using RichText = std::vector<Run>;

void append(RichText &text, const QString &plain)
{
    if (!text.empty() && !text.back().superscript)
        text.back().text += plain;
    else
        text.push_back({plain, false});
}

void append(RichText &text, const NumberText &number)
{
    append(text, number.mantissa);
    if (!number.exponent.isEmpty())
        text.push_back({number.exponent, true});
}

class Fonts
{
public:
    explicit Fonts(bool markers)
        : m_base(font(FontSize, markers)), m_small(font(SuperscriptSize, markers)),
          m_baseMetrics(m_base), m_smallMetrics(m_small)
    {}

    const QFont &of(const Run &run) const { return run.superscript ? m_small : m_base; }
    qreal width(const RichText &text) const
    {
        qreal w = 0;
        for (const Run &run : text)
            w += metrics(run).horizontalAdvance(run.text);
        return w;
    }
    // Above the baseline, a superscript's raise included.
    qreal ascent(const RichText &text) const
    {
        qreal a = m_baseMetrics.ascent();
        for (const Run &run : text)
            if (run.superscript)
                a = std::max(a, SuperscriptRaise + m_smallMetrics.ascent());
        return a;
    }
    qreal descent() const { return m_baseMetrics.descent(); }
    qreal lineHeight() const { return m_baseMetrics.ascent() + m_baseMetrics.descent(); }
    // The tallest a number's text can be, exponent and all.
    qreal numberHeight() const
    {
        return std::max(m_baseMetrics.ascent(), SuperscriptRaise + m_smallMetrics.ascent()) +
               descent();
    }

private:
    const QFontMetricsF &metrics(const Run &run) const
    {
        return run.superscript ? m_smallMetrics : m_baseMetrics;
    }

    static QFont font(int pixels, bool markers)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(pixels);
        // Unhinted, the text's measures scale with it: the layout worked at
        // 13 pixels holds at any size and on any device, PDF included.
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(true);
        if (markers)
            f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }

    QFont m_base;
    QFont m_small;
    QFontMetricsF m_baseMetrics;
    QFontMetricsF m_smallMetrics;
};

struct PlacedText
{
    RichText text;
    QPointF origin;      // the start of the baseline
    bool upright = true; // false: turned a quarter anticlockwise about the origin
};

struct Sample
{
    QLineF line;
    QPen pen;
};

// Everything but the curves, in design units.
struct Plan
{
    QRectF plot;
    std::vector<PlacedText> texts;
    std::vector<Sample> samples;
    std::vector<QLineF> ticks;
    std::vector<QLineF> markers;
};

// The legend's entries: each series drawn and each row asked for, the pen
// of its sample (upright for the markers' lines), and its text in pieces
// (split after each comma) that go on lines of their own where the whole
// entry would not fit on one.
struct Entry
{
    QPen pen;
    std::vector<RichText> pieces;
    bool upright = false;
};

std::vector<Entry> legendEntries(const DisplayList &picture, const std::vector<LegendRow> &rows)
{
    std::array<bool, 3> drawn{};
    for (const PlotSeries &s : seriesOf(picture))
        if (s.series)
            drawn[std::size_t(*s.series)] = true;
    const auto &values = picture.values();
    const auto piece = [](const QString &before, std::optional<double> value,
                          const QString &after) {
        RichText text;
        append(text, before);
        if (value)
            append(text, NumberTexts::compact(*value));
        if (!after.isEmpty())
            append(text, after);
        return text;
    };
    const auto wave = [&](const QString &name, double frequency, double amplitude) {
        if (!values)
            return std::vector<RichText>{piece(name, std::nullopt, {})};
        return std::vector<RichText>{
            piece(name + QStringLiteral(": "), frequency, QStringLiteral(" Hz,")),
            piece(QStringLiteral("amplitude "), amplitude, {})};
    };
    std::vector<Entry> entries;
    if (drawn[0])
        entries.push_back({seriesPen(Series::Wave1, 1.0),
                           wave(QStringLiteral("wave 1"), values ? values->frequency1 : 0,
                                values ? values->amplitude1 : 0)});
    if (drawn[1]) {
        Entry entry{seriesPen(Series::Wave2, 1.0),
                    wave(QStringLiteral("wave 2"), values ? values->frequency2 : 0,
                         values ? values->amplitude2 : 0)};
        if (values) {
            append(entry.pieces.back(), QStringLiteral(","));
            entry.pieces.push_back(
                piece(QStringLiteral("phase "), values->phase,
                      values->phase != 0.0 ? QStringLiteral(" \u03C0") : QString()));
        }
        entries.push_back(entry);
    }
    if (drawn[2])
        entries.push_back(
            {seriesPen(Series::Sum, 1.0), {piece(QStringLiteral("sum"), std::nullopt, {})}});
    for (const LegendRow &row : rows) {
        const bool markers = row.sample == LegendRow::Sample::Markers;
        Entry entry{markers ? markerPen(1.0) : envelopePen(1.0), {}, markers};
        for (qsizetype i = 0; i < row.pieces.size(); ++i)
            entry.pieces.push_back(
                piece(row.pieces[i] + (i + 1 < row.pieces.size() ? QStringLiteral(",") : QString()),
                      std::nullopt, {}));
        if (!entry.pieces.empty())
            entries.push_back(entry);
    }
    return entries;
}

// Pieces from..to - 1 of an entry, a space between each.
RichText joined(const std::vector<RichText> &pieces, std::size_t from, std::size_t to)
{
    RichText text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            append(text, QStringLiteral(" "));
        for (const Run &run : pieces[i]) {
            if (run.superscript)
                text.push_back(run);
            else
                append(text, run.text);
        }
    }
    return text;
}

// Lays the entries out in lines from the top left of `area`, each where it
// fits on the line, else at the start of the next; an entry too wide for a
// line of its own goes on as many as it needs, as many pieces to each as
// fit, under its first. The note goes under them all, on lines of its own,
// as many pieces to each as fit. Returns the bottom of the last line.
qreal layLegend(const std::vector<Entry> &entries, const std::vector<RichText> &note,
                const QRectF &area, const Fonts &fonts, Plan &plan)
{
    if (entries.empty() && note.empty())
        return area.top();
    const qreal lineStep = fonts.lineHeight() * 1.2;
    const qreal indent = SampleLength + SampleGap;
    qreal x = area.left();
    qreal baseline = area.top() + fonts.numberHeight() - fonts.descent();
    for (const Entry &entry : entries) {
        const RichText whole = joined(entry.pieces, 0, entry.pieces.size());
        const qreal width = indent + fonts.width(whole);
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            baseline += lineStep;
        }
        const qreal middle = baseline - fonts.lineHeight() * 0.3;
        const qreal half = fonts.lineHeight() * 0.4;
        plan.samples.push_back({entry.upright ? QLineF(x + SampleLength / 2, middle - half,
                                                       x + SampleLength / 2, middle + half)
                                              : QLineF(x, middle, x + SampleLength, middle),
                                entry.pen});
        if (x + width <= area.right()) {
            plan.texts.push_back({whole, QPointF(x + indent, baseline)});
            x += width + EntryGap;
            continue;
        }
        for (std::size_t from = 0; from < entry.pieces.size();) {
            std::size_t to = from + 1;
            while (to < entry.pieces.size() &&
                   x + indent + fonts.width(joined(entry.pieces, from, to + 1)) <= area.right())
                ++to;
            if (from > 0)
                baseline += lineStep;
            plan.texts.push_back({joined(entry.pieces, from, to), QPointF(x + indent, baseline)});
            from = to;
        }
        // The next entry begins a line.
        x = area.right();
    }
    for (std::size_t from = 0; from < note.size();) {
        std::size_t to = from + 1;
        while (to < note.size() &&
               area.left() + fonts.width(joined(note, from, to + 1)) <= area.right())
            ++to;
        if (from > 0 || !entries.empty())
            baseline += lineStep;
        plan.texts.push_back({joined(note, from, to), QPointF(area.left(), baseline)});
        from = to;
    }
    return baseline + fonts.descent();
}

// Whether labels of these widths (or heights), centred at these positions
// along an axis, leave less than `gap` between a pair of neighbours.
bool crowded(const std::vector<qreal> &centres, const std::vector<qreal> &sizes, qreal gap)
{
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (std::fabs(centres[i] - centres[i - 1]) < (sizes[i] + sizes[i - 1]) / 2 + gap)
            return true;
    return false;
}

struct AxisLabels
{
    Ticks::Axis axis;
    std::vector<RichText> texts;
    std::vector<qreal> positions; // along the axis, in design units
};

// The finest nice ticks, from about a dozen down, whose labels keep `gap`
// apart along an axis of this length; `along` gives each label's extent
// along the axis.
template <typename Extent>
AxisLabels chooseTicks(double from, double to, qreal start, qreal length, qreal gap,
                       const Extent &along)
{
    Ticks::Axis axis = Ticks::nice(from, to, MostTicks);
    for (;;) {
        AxisLabels labels{axis, {}, {}};
        std::vector<qreal> sizes;
        const std::vector<NumberText> numbers = Ticks::labels(axis);
        for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
            RichText text;
            append(text, numbers[i]);
            labels.texts.push_back(text);
            sizes.push_back(along(text));
            const long double t = (axis.ticks[i].value() - static_cast<long double>(from)) /
                                  (static_cast<long double>(to) - static_cast<long double>(from));
            labels.positions.push_back(start + static_cast<qreal>(t) * length);
        }
        if (axis.ticks.size() <= 1 || !crowded(labels.positions, sizes, gap))
            return labels;
        axis = Ticks::coarser(axis, from, to);
    }
}

struct Units
{
    double x1, y1, x2, y2;
};

Units unitsOf(const DisplayList &picture)
{
    // A picture never plotted has no scale of seconds and values; its empty
    // frame shows the time and a unit either way.
    if (!picture.wasErased())
        return {0, 1, 10, -1};
    const ScaleMap &s = picture.startScale();
    return {s.x1(), s.y1(), s.x2(), s.y2()};
}

// The markers' letters above the frame, each centred on its line where it
// can be: pushed apart where they would touch, and kept on the page.
void placeMarkerLetters(const std::vector<std::pair<qreal, char>> &lines, const QRectF &plot,
                        qreal pageWidth, const Fonts &fonts, Plan &plan)
{
    struct Letter
    {
        RichText text;
        qreal left;
        qreal width;
    };
    std::vector<Letter> letters;
    for (const auto &[x, name] : lines) {
        RichText text;
        append(text, QString(QLatin1Char(name)));
        const qreal width = fonts.width(text);
        letters.push_back({text, x - width / 2, width});
    }
    std::sort(letters.begin(), letters.end(),
              [](const Letter &a, const Letter &b) { return a.left < b.left; });
    qreal edge = Pad;
    for (Letter &letter : letters) {
        letter.left = std::max(letter.left, edge);
        edge = letter.left + letter.width + LabelGap;
    }
    edge = pageWidth - Pad;
    for (std::size_t i = letters.size(); i-- > 0;) {
        letters[i].left = std::min(letters[i].left, edge - letters[i].width);
        edge = letters[i].left - LabelGap;
    }
    const qreal baseline = plot.top() - LabelGap - fonts.descent();
    for (const Letter &letter : letters)
        plan.texts.push_back({letter.text, QPointF(letter.left, baseline)});
}

Plan plan(const DisplayList &picture, QSizeF design, const Fonts &fonts, const Options &options)
{
    const Units units = unitsOf(picture);
    Plan p;
    std::vector<RichText> note;
    for (const QString &piece : options.note) {
        note.emplace_back();
        append(note.back(), piece);
    }
    const qreal legendBottom = layLegend(legendEntries(picture, options.legend), note,
                                         QRectF(Pad, Pad, design.width() - 2 * Pad, 0), fonts, p);
    const qreal numberHeight = fonts.numberHeight();
    // Room above the frame for the markers' letters, when there are any.
    const qreal above = options.markers.empty()
                            ? numberHeight / 2
                            : std::max(numberHeight / 2, fonts.lineHeight() + LabelGap);
    const qreal top = legendBottom + (p.texts.empty() ? 0 : LegendGap) + above;
    const qreal titleHeight = fonts.lineHeight();

    // The margins hang on the labels, which hang on the frame's size: worked
    // again until they agree.
    qreal left = Pad + titleHeight + TitleGap + 2 * FontSize + LabelGap + TickLength;
    qreal right = Pad + FontSize;
    qreal xLabelHeight = fonts.lineHeight();
    AxisLabels xs;
    AxisLabels ys;
    QRectF plot;
    for (int pass = 0; pass < 4; ++pass) {
        const qreal bottom =
            design.height() - Pad - titleHeight - TitleGap - xLabelHeight - LabelGap - TickLength;
        plot = QRectF(QPointF(left, top), QPointF(design.width() - right, bottom));
        ys = chooseTicks(units.y1, units.y2, plot.top(), plot.height(), 1.2 * numberHeight,
                         [&](const RichText &t) { return fonts.ascent(t) + fonts.descent(); });
        qreal widest = 0;
        for (const RichText &t : ys.texts)
            widest = std::max(widest, fonts.width(t));
        xs = chooseTicks(units.x1, units.x2, plot.left(), plot.width(), 1.5 * FontSize,
                         [&](const RichText &t) { return fonts.width(t); });
        qreal tallest = fonts.lineHeight();
        qreal lastHalf = 0;
        for (std::size_t i = 0; i < xs.texts.size(); ++i) {
            tallest = std::max(tallest, fonts.ascent(xs.texts[i]) + fonts.descent());
            // How far a label reaches past the frame's right edge.
            lastHalf =
                std::max(lastHalf, xs.positions[i] + fonts.width(xs.texts[i]) / 2 - plot.right());
        }
        const qreal newLeft = Pad + titleHeight + TitleGap + widest + LabelGap + TickLength;
        const qreal newRight = Pad + std::max<qreal>(0, lastHalf);
        if (newLeft == left && newRight <= right && tallest <= xLabelHeight)
            break;
        left = newLeft;
        right = std::max(right, newRight);
        xLabelHeight = std::max(xLabelHeight, tallest);
    }
    p.plot = plot;

    const ScaleMap map(units.x1, units.y1, units.x2, units.y2, plot.size());
    std::vector<std::pair<qreal, char>> lines;
    for (const MarkerLine &marker : options.markers) {
        const qreal x = map.toPixel(marker.time, 0).x();
        if (!(x >= 0 && x <= plot.width()))
            continue;
        p.markers.emplace_back(plot.left() + x, plot.top(), plot.left() + x, plot.bottom());
        lines.emplace_back(plot.left() + x, marker.name);
    }
    placeMarkerLetters(lines, plot, design.width(), fonts, p);

    for (std::size_t i = 0; i < ys.texts.size(); ++i) {
        const qreal y = ys.positions[i];
        p.ticks.emplace_back(plot.left() - TickLength, y, plot.left(), y);
        const RichText &t = ys.texts[i];
        // Centred on the tick, its box from the top of its ascent to its descent.
        const qreal baseline = y + (fonts.ascent(t) - fonts.descent()) / 2;
        p.texts.push_back(
            {t, QPointF(plot.left() - TickLength - LabelGap - fonts.width(t), baseline)});
    }
    for (std::size_t i = 0; i < xs.texts.size(); ++i) {
        const qreal x = xs.positions[i];
        p.ticks.emplace_back(x, plot.bottom(), x, plot.bottom() + TickLength);
        const RichText &t = xs.texts[i];
        p.texts.push_back({t, QPointF(x - fonts.width(t) / 2,
                                      plot.bottom() + TickLength + LabelGap + fonts.ascent(t))});
    }
    const RichText time{{QStringLiteral("time (s)"), false}};
    p.texts.push_back({time, QPointF(plot.center().x() - fonts.width(time) / 2,
                                     design.height() - Pad - fonts.descent())});
    const RichText value{{QStringLiteral("value"), false}};
    p.texts.push_back({value,
                       QPointF(Pad + fonts.lineHeight() - fonts.descent(),
                               plot.center().y() + fonts.width(value) / 2),
                       false});
    return p;
}

void drawText(QPainter &painter, const PlacedText &placed, const Fonts &fonts)
{
    painter.save();
    painter.translate(placed.origin);
    if (!placed.upright)
        painter.rotate(-90);
    qreal x = 0;
    for (const Run &run : placed.text) {
        painter.setFont(fonts.of(run));
        painter.drawText(QPointF(x, run.superscript ? -SuperscriptRaise : 0), run.text);
        x += QFontMetricsF(fonts.of(run)).horizontalAdvance(run.text);
    }
    painter.restore();
}

// The design's scale in painter units per design unit: the design fills the
// target, unless its text would come out smaller than the smallest size.
// Below the smallest figure the text shrinks after all, so that the design
// never has less room than the smallest figure gives it.
qreal designScale(QSizeF target)
{
    const qreal fit =
        std::min(target.width() / DesignSize.width(), target.height() / DesignSize.height());
    const qreal smallest = MinimumTextSize / FontSize;
    const qreal room = std::min(target.width() / (SmallestFigure.width() / smallest),
                                target.height() / (SmallestFigure.height() / smallest));
    return std::max(fit, std::min(smallest, room));
}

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

// A curve given as its range in each column of device pixels across the
// frame: each column filled from its range's top to its bottom and half the
// pen beyond, as wide as the pen, so that the shared ends of neighbouring
// columns make a slow wave a line of the pen and a fast one a band. A dashed
// pen leaves out the columns its gaps fall on, measured along the line
// through the middles of the columns' ranges: along a slow wave as its
// samples' dashes are, across a band that stays put as stripes. The blocks
// go as the outlines of runs that meet, all in one path filled once: Qt
// fills a path of many overlapping rectangles at a cost that grows with
// their number times their height, an outline at the cost of its edges.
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

// A printer's dots are finer than any eye needs a curve's columns: at 1200
// dots per inch a page of them is 40 000 rectangles, which the print
// filters take minutes to rasterise.
constexpr int MostColumnsPerInch = 300;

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

} // namespace

QPen seriesPen(Series series, qreal scale)
{
    switch (series) {
    case Series::Wave1:
        return {toQColor(ReportStyle::Wave1Colour), WaveWidth * scale, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin};
    case Series::Wave2: {
        QPen pen(toQColor(ReportStyle::Wave2Colour), WaveWidth * scale, Qt::CustomDashLine,
                 Qt::FlatCap, Qt::RoundJoin);
        pen.setDashPattern({5, 3}); // in pen widths
        return pen;
    }
    case Series::Sum:
        break;
    }
    return {toQColor(ReportStyle::SumColour), 2 * WaveWidth * scale, Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin};
}

QPen envelopePen(qreal scale)
{
    QPen pen(toQColor(ReportStyle::EnvelopeColour), EnvelopeWidth * scale, Qt::CustomDashLine,
             Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({3, 2});
    return pen;
}

QPen markerPen(qreal scale)
{
    return {toQColor(ReportStyle::MarkerColour), MarkerWidth * scale, Qt::SolidLine, Qt::FlatCap,
            Qt::MiterJoin};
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

Layout render(QPainter &painter, const DisplayList &picture, const QRectF &target,
              const Options &options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !options.labelMarkers);
    painter.setRenderHint(QPainter::TextAntialiasing, !options.labelMarkers);
    painter.fillRect(target, toQColor(ReportStyle::PaperColour));

    const qreal scale = designScale(target.size());
    const Fonts fonts(options.labelMarkers);
    const Plan p = plan(picture, target.size() / scale, fonts, options);
    const QTransform toTarget =
        QTransform::fromTranslate(target.left(), target.top()).scale(scale, scale);
    const Units units = unitsOf(picture);
    const QRectF plot = toTarget.mapRect(p.plot);
    const Layout layout{plot, ScaleMap(units.x1, units.y1, units.x2, units.y2, plot.size()), scale};

    // Label markers: every text in a colour of its own, everything else in
    // pure blue, none of it antialiased.
    const auto penFor = [&](const QPen &pen) {
        if (!options.labelMarkers)
            return pen;
        QPen marker(pen);
        marker.setColor(toQColor(ReportStyle::LabelMarkerColour));
        return marker;
    };
    const qreal ratio = columnRatio(painter);
    const ColumnCurves columns = options.columns ? options.columns(layout, ratio) : ColumnCurves{};
    if (columns.wave1.empty() && columns.wave2.empty() && columns.sum.empty()) {
        drawCurves(painter, picture, layout,
                   [&](Series series) { return penFor(seriesPen(series, layout.scale)); });
    } else {
        for (const auto &[spans, series] :
             {std::pair{&columns.wave1, Series::Wave1}, std::pair{&columns.wave2, Series::Wave2},
              std::pair{&columns.sum, Series::Sum}})
            drawColumns(painter, layout, *spans, 1.0, penFor(seriesPen(series, layout.scale)),
                        ratio);
    }
    for (const double sign : {1.0, -1.0})
        drawColumns(painter, layout, columns.envelope, sign, penFor(envelopePen(layout.scale)),
                    ratio);

    painter.setTransform(toTarget, true);
    painter.setBrush(Qt::NoBrush);
    if (!p.markers.empty()) {
        painter.setPen(penFor(markerPen(1.0)));
        painter.drawLines(p.markers.data(), int(p.markers.size()));
    }
    painter.setPen(penFor(QPen(Ink, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)));
    painter.drawRect(p.plot);
    painter.drawLines(p.ticks.data(), int(p.ticks.size()));
    for (const Sample &sample : p.samples)
        strokePolyline(painter, QPolygonF{sample.line.p1(), sample.line.p2()}, penFor(sample.pen));
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
        painter.setPen(options.labelMarkers ? QColor(int(i + 1) % 256, 0, 255) : Ink);
        drawText(painter, p.texts[i], fonts);
    }
    painter.restore();
    return layout;
}

QImage image(const DisplayList &picture, QSize size, qreal ratio, const Options &options)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    render(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)), options);
    return image;
}

} // namespace ReportRenderer
