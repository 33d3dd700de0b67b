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
    const Plan p = plan(picture, target.size() / scale, fonts, options.markers, options.legend,
                        options.note, options.span);
    const QTransform toTarget =
        QTransform::fromTranslate(target.left(), target.top()).scale(scale, scale);
    const Units units = unitsOf(picture, options.span);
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
