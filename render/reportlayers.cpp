/*
 * Turns a picture and its layers into the options a report is drawn from. The spans, legend rows,
 * note and marker lines are settled at once, while the curves are left to a callback that works
 * them out once a frame's layout is known. Legend rows keep the order they are pushed in, the
 * envelope before the markers.
 */
#include "reportlayers.h"
#include "translation.h"

#include "displaylist.h"
#include "module1.h"
#include "picturelayers.h"
#include "plotmessage.h"
#include "truecurve.h"

#include <cmath>

namespace ReportLayers {

namespace {

std::vector<ReportRenderer::Span> spansOf(const std::vector<TrueCurve::Range> &ranges)
{
    std::vector<ReportRenderer::Span> spans;
    spans.reserve(ranges.size());
    for (const TrueCurve::Range &r : ranges)
        spans.push_back({r.low, r.high});
    return spans;
}

} // namespace

ReportRenderer::Options options(const DisplayList &picture, const PictureLayers &layers)
{
    return options(picture, layers, TimeSpan());
}

ReportRenderer::Options options(const DisplayList &picture, const PictureLayers &layers,
                                const TimeSpan &span, const std::optional<TimeSpan> &detail)
{
    using ReportRenderer::LegendRow;
    ReportRenderer::Options options;
    options.span = span;
    options.detail = detail;
    if (layers.trueCurve || layers.envelope) {
        const auto values = wholePlotOf(picture);
        // The row needs both waves plotted; the callback below is set either way.
        if (layers.envelope && values && values->wave1 && values->wave2)
            options.legend.push_back(
                {LegendRow::Sample::Envelope,
                 {Translation::translate("ReportFigure", "envelope of the sum")}});
        // The layers are copied into the callback, the picture only referred to. The span comes
        // from the layout it is handed, so one callback can serve frames of different spans.
        options.columns = [&picture, layers](const ReportRenderer::Layout &layout, qreal ratio) {
            const auto curves =
                trueCurvesOf(picture, layout.plot.size(), ratio, layers, layout.span);
            if (!curves)
                return ReportRenderer::ColumnCurves{};
            // Filled by position: the four fields share a type, so a changed order would still
            // compile and swap the curves.
            return ReportRenderer::ColumnCurves{spansOf(curves->wave1), spansOf(curves->wave2),
                                                spansOf(curves->sum), spansOf(curves->envelope)};
        };
    }
    // A wave the samples cannot show comes out as a slower one under its
    // own legend: the figure says so itself.
    if (const auto &values = picture.values(); values && !layers.trueCurve) {
        // The sign is dropped, so -12 counts as fast as 12.
        const auto fast = [](bool plotted, double frequency) {
            return plotted && std::fabs(frequency) >= Module1::FastestSampledTruly;
        };
        if (fast(values->wave1, values->frequency1) || fast(values->wave2, values->frequency2))
            options.note = {
                Translation::translate("ReportFigure", "Drawn from 20 samples a second:"),
                Translation::translate("ReportFigure", "waves of 10 Hz or more alias;"),
                Translation::translate("ReportFigure", "draw the true curve.")};
    }
    // Markers outside the span are passed on too; plan() skips those that fall off a frame.
    for (const Marker &marker : layers.markers)
        options.markers.push_back({marker.name, marker.time});
    // As closely as the plot area the markers were put on resolves them,
    // whatever the figure's size.
    const double shown = zoomedTo(picture, span) ? span.width() : Module1::LastX;
    // Seconds to one pixel of the picture's own plot: 2 s across 500 pixels gives 0.004.
    const double column = shown / picture.scale().pixels().width();
    if (!layers.markers.empty()) {
        // The status bar's words, their numbers with the figure's decimal mark.
        QStringList texts = markerTexts(layers.markers, column);
        if (const QString mark = Translation::decimalMark(); mark != QLatin1String("."))
            for (QString &text : texts)
                text.replace(QLatin1Char('.'), mark);
        options.legend.push_back({LegendRow::Sample::Markers, texts});
    }
    return options;
}

} // namespace ReportLayers
