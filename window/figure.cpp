#include "figure.h"

#include "formlayout.h"
#include "picturerenderer.h"
#include "reportlayers.h"
#include "reportrenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Figure {

QSizeF size(ExportStyle style)
{
    if (style == ExportStyle::Report)
        return {ReportRenderer::DefaultSize};
    return {FormLayout::plotSize()};
}

void draw(QPainter &painter, const DisplayList &picture, const QRectF &target, ExportStyle style,
          const PictureLayers &layers, const TimeSpan &span, const std::optional<TimeSpan> &detail)
{
    if (style == ExportStyle::Report) {
        ReportRenderer::render(painter, picture, target,
                               ReportLayers::options(picture, layers, span, detail));
        return;
    }
    const QSizeF logical = size(style);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / logical.width(), target.height() / logical.height());
    // The renderer places pens and dots on the device's pixels: on a page
    // of 600 dots per inch a one-pixel pen is then as wide as one pixel of
    // the figure, not one dot.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = std::max(std::hypot(toDevice.m11(), toDevice.m12()), qreal(1e-6));
    PictureRenderer::render(painter, picture, logical, ratio, layers, span);
    painter.restore();
}

QImage image(const DisplayList &picture, ExportStyle style, qreal ratio,
             const PictureLayers &layers, const TimeSpan &span,
             const std::optional<TimeSpan> &detail)
{
    const QSizeF logical = size(style);
    QImage image((logical * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // As the report's own image is: paper under the edge pixels a
    // fractional ratio leaves partly outside the figure.
    if (style == ExportStyle::Report)
        image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, picture, QRectF(QPointF(), logical), style, layers, span, detail);
    return image;
}

bool write(ExportFormat format, ExportStyle style, const ExportPicture &picture, QIODevice &device)
{
    return writeExport(format, style, picture, device);
}

} // namespace Figure
