#include "picturerenderer.h"

#include "displaylist.h"
#include "paintitems.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace {

QColor toQColor(ColorWord c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

// Device positions are handed to the painter divided by the ratio: exact at
// ratios 1 and 2, within rounding error of the device pixel's centre or edge
// elsewhere, which does not move an aliased line.
void paintStroke(QPainter &painter, const PaintStroke &stroke, qreal ratio)
{
    QPolygonF points;
    points.reserve(qsizetype(stroke.points.size()));
    for (const QPointF &p : stroke.points)
        points << p / ratio;
    if (stroke.deviceWidth == 1) {
        // One device pixel wide: Qt's cosmetic stroker draws the polyline
        // (fast, under the rectangular clip render() sets).
        QPen pen(toQColor(stroke.colour), 1);
        pen.setCosmetic(true); // one device pixel, whatever the ratio
        painter.setPen(pen);
        painter.drawPolyline(points);
        return;
    }
    // Wider pens stroke a polyline as one path, joins and all, which costs
    // several times more than separate segments. Segments with square caps
    // overlap at their ends, so they still meet without a gap.
    QList<QLineF> segments;
    segments.reserve(points.size());
    for (qsizetype i = 1; i < points.size(); ++i)
        segments.append(QLineF(points[i - 1], points[i]));
    painter.setPen(QPen(toQColor(stroke.colour), stroke.deviceWidth / ratio, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(segments);
}

} // namespace

namespace PictureRenderer {

void render(QPainter &painter, const DisplayList &picture, QSizeF logicalSize, qreal ratio,
            const PictureLayers &layers, const TimeSpan &span)
{
    painter.save();
    const QRectF area(QPointF(0, 0), logicalSize);
    painter.fillRect(area, toQColor(picture.backColour()));
    paint(painter, layeredItems(picture, logicalSize, ratio, layers, span), logicalSize, ratio);
    painter.restore();
}

void paint(QPainter &painter, const std::vector<PaintItem> &items, QSizeF logicalSize, qreal ratio)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // On an image Qt's cosmetic stroker takes its fast path, writing pixels
    // straight into the image, only under a rectangular clip; nothing lies
    // outside the area anyway.
    painter.setClipRect(QRectF(QPointF(0, 0), logicalSize).toAlignedRect(), Qt::IntersectClip);
    for (const PaintItem &item : items) {
        if (const auto *stroke = std::get_if<PaintStroke>(&item)) {
            paintStroke(painter, *stroke, ratio);
        } else {
            const auto &dot = std::get<PaintDot>(item);
            const QRectF block(dot.block);
            painter.fillRect(QRectF(block.topLeft() / ratio, block.size() / ratio),
                             toQColor(dot.colour));
        }
    }
    painter.restore();
}

QImage image(const DisplayList &picture, QSize logicalSize, qreal ratio,
             const PictureLayers &layers, const TimeSpan &span)
{
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    render(painter, picture, QSizeF(logicalSize), ratio, layers, span);
    return image;
}

} // namespace PictureRenderer
