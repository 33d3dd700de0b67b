/*
 * Draws the whole figure in two stages under one saved painter state. The plan is worked in design
 * units first; then the detail's band and the curves are drawn in the painter's own units, with
 * frames mapped through toTarget and pens scaled by hand. After that the painter itself takes
 * toTarget, and markers, frames, ticks, samples and texts are drawn straight from the plan with
 * pens at scale 1. Later steps paint over earlier ones, so the order decides what stays visible.
 */
#include "reportrenderer.h"

#include "displaylist.h"
#include "reportdesign.h"
#include "reportfonts.h"
#include "reportlayout.h"
#include "reportstyle.h"

#include <QPainter>

namespace ReportRenderer {

namespace {

const QColor Ink = toQColor(ReportStyle::InkColour);

} // namespace

Layout render(QPainter &painter, const DisplayList &picture, const QRectF &target,
              const Options &options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !options.labelMarkers);
    painter.setRenderHint(QPainter::TextAntialiasing, !options.labelMarkers);
    painter.fillRect(target, toQColor(ReportStyle::PaperColour));

    const qreal scale = designScale(target.size());
    const Fonts fonts(options.labelMarkers);
    // The plan sees the target's size divided by the scale: at a scale of 2, a target of 1938 ×
    // 1200 is laid out as 969 × 600.
    const Plan p = plan(picture, target.size() / scale, fonts, options.markers, options.legend,
                        options.note, options.span, options.detail);
    // Points are scaled first and moved afterwards: with the target at (10, 20) and a scale of 2,
    // the design's (5, 5) lands on (20, 30).
    const QTransform toTarget =
        QTransform::fromTranslate(target.left(), target.top()).scale(scale, scale);
    const auto layoutOf = [&](const QRectF &frame, const TimeSpan &span) {
        const Units units = unitsOf(picture, span);
        const QRectF plot = toTarget.mapRect(frame);
        return Layout{plot, ScaleMap(units.x1, units.y1, units.x2, units.y2, plot.size()), scale,
                      span};
    };
    const Layout layout = layoutOf(p.plot, options.span);

    // Label markers: every text in a colour of its own, everything else in
    // pure blue, none of it antialiased.
    const auto penFor = [&](const QPen &pen) {
        if (!options.labelMarkers)
            return pen;
        QPen marker(pen);
        marker.setColor(toQColor(ReportStyle::LabelMarkerColour));
        return marker;
    };
    // Filled before any curve, or it would cover the stretch it is meant to lie behind.
    if (options.detail)
        painter.fillRect(toTarget.mapRect(p.detailBand),
                         toQColor(options.labelMarkers ? ReportStyle::LabelMarkerColour
                                                       : ReportStyle::DetailColour));
    const qreal ratio = columnRatio(painter);
    const auto drawFrame = [&](const Layout &frame) {
        const ColumnCurves columns =
            options.columns ? options.columns(frame, ratio) : ColumnCurves{};
        // The envelope does not count here: columns that hold an envelope alone still leave the
        // waves to be drawn from the picture's samples, and the envelope is added after either
        // branch.
        if (columns.wave1.empty() && columns.wave2.empty() && columns.sum.empty()) {
            drawCurves(painter, picture, frame,
                       [&](Series series) { return penFor(seriesPen(series, frame.scale)); });
        } else {
            for (const auto &[spans, series] :
                 {std::pair{&columns.wave1, Series::Wave1},
                  std::pair{&columns.wave2, Series::Wave2}, std::pair{&columns.sum, Series::Sum}})
                drawColumns(painter, frame, *spans, 1.0, penFor(seriesPen(series, frame.scale)),
                            ratio);
        }
        for (const double sign : {1.0, -1.0})
            drawColumns(painter, frame, columns.envelope, sign, penFor(envelopePen(frame.scale)),
                        ratio);
    };
    drawFrame(layout);
    if (options.detail && p.detailPlot)
        drawFrame(layoutOf(*p.detailPlot, *options.detail));

    // Combined with the transform the painter came with, not put in its place, so a caller's own
    // offset or scale still holds. Curves must be drawn before this line, as their layouts already
    // include the scale.
    painter.setTransform(toTarget, true);
    painter.setBrush(Qt::NoBrush);
    if (!p.markers.empty()) {
        painter.setPen(penFor(markerPen(1.0)));
        painter.drawLines(p.markers.data(), int(p.markers.size()));
    }
    painter.setPen(penFor(QPen(Ink, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)));
    painter.drawRect(p.plot);
    if (p.detailPlot)
        painter.drawRect(*p.detailPlot);
    painter.drawLines(p.ticks.data(), int(p.ticks.size()));
    if (!p.bracket.isEmpty()) {
        painter.setPen(
            penFor(QPen(Ink, 2 * FrameWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)));
        painter.drawPolyline(p.bracket);
    }
    for (const Sample &sample : p.samples)
        strokePolyline(painter, QPolygonF{sample.line.p1(), sample.line.p2()}, penFor(sample.pen));
    for (std::size_t i = 0; i < p.texts.size(); ++i) {
        // The red channel starts at 1 because 0 would give the first text the pure blue of
        // everything that is not text.
        painter.setPen(options.labelMarkers ? QColor(int(i + 1) % 256, 0, 255) : Ink);
        drawText(painter, p.texts[i], fonts);
    }
    painter.restore();
    // The first frame's layout, also where a detail was drawn; the detail's own is not handed
    // back.
    return layout;
}

QImage image(const DisplayList &picture, QSize size, qreal ratio, const Options &options)
{
    // The size in pixels is rounded: 969 × 600 at a ratio of 1.5 becomes 1454 × 900. With the
    // ratio set on the image, the painter works in the units of `size`, so the target below is not
    // multiplied by it.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // At a fractional ratio the last row and column lie partly outside the
    // figure, and its antialiased paper would blend into whatever the
    // image's memory held.
    image.fill(toQColor(ReportStyle::PaperColour));
    QPainter painter(&image);
    render(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)), options);
    return image;
}
} // namespace ReportRenderer
