#include "reportlayout.h"
#include "translation.h"

#include "displaylist.h"
#include "numbertext.h"
#include "picturelayers.h"
#include "reportdesign.h"
#include "reportfonts.h"
#include "reportscale.h"
#include "scalemap.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace ReportRenderer {

namespace {

// A zoomed time axis in seconds down to spans of a second, then in
// milliseconds, then in microseconds: the unit's size in seconds, and its
// name.
std::pair<double, QString> timeUnit(const DisplayList &picture, const TimeSpan &span)
{
    if (!zoomedTo(picture, span) || span.width() >= 1.0)
        return {1.0, QStringLiteral("s")};
    if (span.width() >= 1e-3)
        return {1e-3, QStringLiteral("ms")};
    return {1e-6, QStringLiteral("\u00B5s")};
}

// The power of ten of a unit of time: 0, -3 or -6.
int unitExponent(double unit)
{
    return static_cast<int>(std::lround(std::log10(unit)));
}

} // namespace

Units unitsOf(const DisplayList &picture, const TimeSpan &span)
{
    if (zoomedTo(picture, span)) {
        const ScaleMap &s = picture.startScale();
        return {span.start(), s.y1(), span.end(), s.y2()};
    }
    // A picture never plotted has no scale of seconds and values; its empty
    // frame shows the time and a unit either way.
    if (!picture.wasErased())
        return {0, 1, 10, -1};
    const ScaleMap &s = picture.startScale();
    return {s.x1(), s.y1(), s.x2(), s.y2()};
}

namespace {

// One frame of the figure and what goes with it, laid out between `top` and
// `bottom`: its time over `span`, in the unit that reads best.
struct Panel
{
    TimeSpan span;
    qreal top = 0;    // the region's, letters above the frame included
    qreal bottom = 0; // the region's, the time axis's title included
    Units units{};
    double unit = 1.0;
    QString unitName{};
    QRectF plot{};
    AxisLabels xs{};
    AxisLabels ys{};
};

// An offset in an axis's units of 10^`unitExponent` s, in seconds as the
// figure writes them.
RichText secondsText(const Decimal &offset, int unitExponent)
{
    Decimal seconds{offset.digits, offset.exponent + unitExponent};
    while (seconds.digits != 0 && seconds.digits % 10 == 0) {
        seconds.digits /= 10;
        ++seconds.exponent;
    }
    RichText text;
    append(text, NumberTexts::plain(seconds, std::max(0, -seconds.exponent)));
    return text;
}

QString flatText(const RichText &text)
{
    QString flat;
    for (const auto &run : text)
        flat += run.text;
    return flat;
}

} // namespace

Plan plan(const DisplayList &picture, QSizeF design, const Fonts &fonts,
          const std::vector<MarkerLine> &markers, const std::vector<LegendRow> &legend,
          const QStringList &noteText, const TimeSpan &span, const std::optional<TimeSpan> &detail)
{
    Plan p;
    std::vector<RichText> note;
    for (const QString &piece : noteText) {
        note.emplace_back();
        append(note.back(), piece);
    }
    LegendPlan placed;
    const qreal legendBottom =
        layLegend(legendEntries(picture, legend), note,
                  QRectF(Pad, Pad, design.width() - 2 * Pad, 0), fonts, placed);
    p.texts = std::move(placed.texts);
    p.samples = std::move(placed.samples);
    const qreal numberHeight = fonts.numberHeight();
    // Room above the frame for the markers' letters, when there are any.
    const qreal above = markers.empty() ? numberHeight / 2
                                        : std::max(numberHeight / 2, fonts.lineHeight() + LabelGap);
    const qreal regionTop = legendBottom + (p.texts.empty() ? 0 : LegendGap);
    const qreal titleHeight = fonts.lineHeight();

    // The whole span's frame, and under it the detail's, the two as tall.
    std::vector<Panel> panels{{span, regionTop, design.height()}};
    if (detail) {
        const qreal middle = regionTop + (design.height() - regionTop - PanelGap) / 2;
        panels.front().bottom = middle;
        panels.push_back({*detail, middle + PanelGap, design.height()});
    }
    for (Panel &panel : panels) {
        panel.units = unitsOf(picture, panel.span);
        std::tie(panel.unit, panel.unitName) = timeUnit(picture, panel.span);
    }

    // The margins hang on the labels, which hang on the frame's size: worked
    // again until they agree. The frames share their left and right edges.
    qreal left = Pad + titleHeight + TitleGap + 2 * FontSize + LabelGap + TickLength;
    qreal right = Pad + FontSize;
    qreal xLabelHeight = fonts.lineHeight();
    for (int pass = 0; pass < 4; ++pass) {
        qreal widest = 0;
        qreal tallest = fonts.lineHeight();
        qreal lastHalf = 0;
        for (Panel &panel : panels) {
            const qreal top = panel.top + above;
            const qreal bottom =
                panel.bottom - Pad - titleHeight - TitleGap - xLabelHeight - LabelGap - TickLength;
            panel.plot = QRectF(QPointF(left, top), QPointF(design.width() - right, bottom));
            const QRectF &plot = panel.plot;
            panel.ys = chooseTicks(
                panel.units.y1, panel.units.y2, plot.top(), plot.height(), 1.2 * numberHeight,
                [&](const RichText &t) { return fonts.ascent(t) + fonts.descent(); });
            for (const RichText &t : panel.ys.texts)
                widest = std::max(widest, fonts.width(t));
            panel.xs = chooseTicks(
                panel.units.x1 / panel.unit, panel.units.x2 / panel.unit, plot.left(), plot.width(),
                1.5 * FontSize, [&](const RichText &t) { return fonts.width(t); }, true);
            const AxisLabels &xs = panel.xs;
            for (std::size_t i = 0; i < xs.texts.size(); ++i) {
                tallest = std::max(tallest, fonts.ascent(xs.texts[i]) + fonts.descent());
                // How far a label reaches past the frame's right edge.
                lastHalf = std::max(lastHalf,
                                    xs.positions[i] + fonts.width(xs.texts[i]) / 2 - plot.right());
            }
        }
        const qreal newLeft = Pad + titleHeight + TitleGap + widest + LabelGap + TickLength;
        const qreal newRight = Pad + std::max<qreal>(0, lastHalf);
        if (newLeft == left && newRight <= right && tallest <= xLabelHeight)
            break;
        left = newLeft;
        right = std::max(right, newRight);
        xLabelHeight = std::max(xLabelHeight, tallest);
    }
    p.plot = panels.front().plot;
    if (detail)
        p.detailPlot = panels.back().plot;

    for (const Panel &panel : panels) {
        const QRectF &plot = panel.plot;
        const Units &units = panel.units;
        const ScaleMap map(units.x1, units.y1, units.x2, units.y2, plot.size());
        std::vector<std::pair<qreal, char>> lines;
        for (const MarkerLine &marker : markers) {
            const qreal x = map.toPixel(marker.time, 0).x();
            if (!(x >= 0 && x <= plot.width()))
                continue;
            p.markers.emplace_back(plot.left() + x, plot.top(), plot.left() + x, plot.bottom());
            lines.emplace_back(plot.left() + x, marker.name);
        }
        for (PlacedText &letter : placeMarkerLetters(lines, plot, design.width(), fonts))
            p.texts.push_back(std::move(letter));
    }

    for (const Panel &panel : panels) {
        const QRectF &plot = panel.plot;
        const AxisLabels &ys = panel.ys;
        const AxisLabels &xs = panel.xs;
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
            p.texts.push_back({t, QPointF(x - fonts.width(t) / 2, plot.bottom() + TickLength +
                                                                      LabelGap + fonts.ascent(t))});
        }
        QString title;
        if (xs.offset)
            //: The report figure's time axis, its ticks counted from a time far from 0;
            //: %1 is the unit (s, ms or µs), %2 that time in seconds: "time − 5 s (µs)".
            title = Translation::translate("ReportFigure", "time − %2 s (%1)")
                        .arg(panel.unitName,
                             flatText(secondsText(*xs.offset, unitExponent(panel.unit))));
        else
            //: The report figure's time axis; %1 is the unit: s, ms or µs.
            title = Translation::translate("ReportFigure", "time (%1)").arg(panel.unitName);
        const RichText time{{title, false}};
        p.texts.push_back({time, QPointF(plot.center().x() - fonts.width(time) / 2,
                                         panel.bottom - Pad - fonts.descent())});
        const RichText value{{Translation::translate("ReportFigure", "value"), false}};
        p.texts.push_back({value,
                           QPointF(Pad + fonts.lineHeight() - fonts.descent(),
                                   plot.center().y() + fonts.width(value) / 2),
                           false});
    }

    if (detail) {
        // Where the detail lies along the whole span's time axis, hung from
        // it between the ticks' ends; never so narrow that it cannot be seen.
        const QRectF &plot = p.plot;
        const Units &units = panels.front().units;
        const ScaleMap map(units.x1, units.y1, units.x2, units.y2, plot.size());
        qreal from = std::clamp(map.toPixel(detail->start(), 0).x(), 0.0, plot.width());
        qreal to = std::clamp(map.toPixel(detail->end(), 0).x(), 0.0, plot.width());
        if (to - from < BracketLeast) {
            const qreal middle =
                std::clamp((from + to) / 2, BracketLeast / 2, plot.width() - BracketLeast / 2);
            from = middle - BracketLeast / 2;
            to = middle + BracketLeast / 2;
        }
        const qreal y = plot.bottom() + TickLength;
        p.bracket =
            QPolygonF{QPointF(plot.left() + from, plot.bottom()), QPointF(plot.left() + from, y),
                      QPointF(plot.left() + to, y), QPointF(plot.left() + to, plot.bottom())};
        p.detailBand = QRectF(QPointF(plot.left() + from, plot.top()),
                              QPointF(plot.left() + to, plot.bottom()));
    }
    return p;
}

qreal designScale(QSizeF target)
{
    const qreal fit =
        std::min(target.width() / DesignSize.width(), target.height() / DesignSize.height());
    const qreal smallest = MinimumTextSize / FontSize;
    const qreal room = std::min(target.width() / (SmallestFigure.width() / smallest),
                                target.height() / (SmallestFigure.height() / smallest));
    return std::max(fit, std::min(smallest, room));
}

} // namespace ReportRenderer
