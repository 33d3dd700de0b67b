#include "reportlayout.h"
#include "translation.h"

#include "displaylist.h"
#include "picturelayers.h"
#include "reportdesign.h"
#include "reportfonts.h"
#include "reportscale.h"
#include "scalemap.h"

#include <algorithm>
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

Plan plan(const DisplayList &picture, QSizeF design, const Fonts &fonts,
          const std::vector<MarkerLine> &markers, const std::vector<LegendRow> &legend,
          const QStringList &noteText, const TimeSpan &span)
{
    const Units units = unitsOf(picture, span);
    const auto [unit, unitName] = timeUnit(picture, span);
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
        xs = chooseTicks(units.x1 / unit, units.x2 / unit, plot.left(), plot.width(),
                         1.5 * FontSize, [&](const RichText &t) { return fonts.width(t); });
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
    for (const MarkerLine &marker : markers) {
        const qreal x = map.toPixel(marker.time, 0).x();
        if (!(x >= 0 && x <= plot.width()))
            continue;
        p.markers.emplace_back(plot.left() + x, plot.top(), plot.left() + x, plot.bottom());
        lines.emplace_back(plot.left() + x, marker.name);
    }
    for (PlacedText &letter : placeMarkerLetters(lines, plot, design.width(), fonts))
        p.texts.push_back(std::move(letter));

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
    //: The report figure's time axis; %1 is the unit: s, ms or µs.
    const RichText time{{Translation::translate("ReportFigure", "time (%1)").arg(unitName), false}};
    p.texts.push_back({time, QPointF(plot.center().x() - fonts.width(time) / 2,
                                     design.height() - Pad - fonts.descent())});
    const RichText value{{Translation::translate("ReportFigure", "value"), false}};
    p.texts.push_back({value,
                       QPointF(Pad + fonts.lineHeight() - fonts.descent(),
                               plot.center().y() + fonts.width(value) / 2),
                       false});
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
