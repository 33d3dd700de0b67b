#include "rastersurface.h"

#include "pixelgrid.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>

namespace {

QColor toQColor(ColorWord c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

QRectF toLogical(const QRectF &device, qreal ratio)
{
    return {device.topLeft() / ratio, device.size() / ratio};
}

} // namespace

RasterSurface::RasterSurface(QSize logicalSize, qreal devicePixelRatio, ColorWord foreColour)
    : PlotSurface(QSizeF(logicalSize)),
      m_image(logicalSize * devicePixelRatio, QImage::Format_RGB32), m_foreColour(foreColour),
      m_clip(PixelGrid::clipRect(QSizeF(logicalSize)))
{
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::black);
}

const QImage &RasterSurface::image()
{
    flush();
    m_allReported = false;
    return m_image;
}

void RasterSurface::changed(const QRectF &logical)
{
    // Once the whole picture has been reported changed, every change until
    // the picture is next read is part of that report.
    if (!m_changed || m_allReported)
        return;
    const QRect rect = logical.toAlignedRect() & QRect(QPoint(0, 0), logicalSize().toSize());
    if (!rect.isEmpty())
        m_changed(rect);
}

void RasterSurface::onScale(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
    // Points already gathered were mapped with the old scale; they keep it.
}

void RasterSurface::onCls()
{
    m_pending.clear();
    m_image.fill(Qt::black);
    changed(QRectF(QPointF(0, 0), logicalSize()));
    m_allReported = static_cast<bool>(m_changed);
}

void RasterSurface::onDrawWidth(int /*width*/)
{
    flush();
}

void RasterSurface::onPSet(float /*x*/, float /*y*/, QPointF pixel)
{
    flush();
    if (!m_clip.contains(pixel))
        return;
    const qreal ratio = devicePixelRatio();
    const QRectF logical = toLogical(PixelGrid::dot(pixel, drawWidth(), ratio), ratio);
    QPainter painter(&m_image);
    painter.fillRect(logical, toQColor(m_foreColour));
    if (m_probe)
        m_probe->painted(logical);
    changed(logical);
}

void RasterSurface::onLine(float /*x*/, float /*y*/, ColorWord colour, QPointF fromPixel,
                           QPointF toPixel)
{
    const auto part = PixelGrid::clipped(fromPixel, toPixel, m_clip);
    if (!part) {
        flush();
        return;
    }
    const qreal ratio = devicePixelRatio();
    const QPointF from = PixelGrid::snapped(part->first, drawWidth(), ratio);
    const QPointF to = PixelGrid::snapped(part->second, drawWidth(), ratio);
    if (m_pending.isEmpty() || m_pendingColour != colour || m_pendingWidth != drawWidth() ||
        m_pending.last() != from) {
        flush();
        m_pending << from;
        m_pendingColour = colour;
        m_pendingWidth = drawWidth();
    }
    m_pending << to;
    if (m_changed && !m_allReported) {
        const double grow = drawWidth() + 1.0;
        changed(toLogical(QRectF(from, to).normalized(), ratio).adjusted(-grow, -grow, grow, grow));
    }
}

void RasterSurface::setDevicePixelRatio(qreal ratio)
{
    if (ratio == devicePixelRatio())
        return;
    // The display list holds everything drawn since Cls, gathered segments
    // included, so a fresh surface given it has the whole picture.
    RasterSurface fresh(logicalSize().toSize(), ratio, m_foreColour);
    fresh.replay(displayList());
    m_image = fresh.image();
    m_pending.clear();
    changed(QRectF(QPointF(0, 0), logicalSize()));
}

// The painter works in logical pixels and scales by the image's ratio, so
// the device positions gathered are handed to it divided by the ratio: exact
// at ratios 1 and 2, within rounding error of the device pixel's centre or
// edge elsewhere, which does not move an aliased line.
void RasterSurface::flush()
{
    if (m_pending.isEmpty())
        return;
    const qreal ratio = devicePixelRatio();
    const int width = PixelGrid::devicePenWidth(m_pendingWidth, ratio);
    for (QPointF &p : m_pending)
        p /= ratio;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (width == 1) {
        // One device pixel wide: Qt's cosmetic stroker draws the polyline. It
        // takes its fast path (writing pixels straight into the image) only
        // under a rectangular clip, so give it one: the whole image.
        painter.setClipRect(QRect(QPoint(0, 0), logicalSize().toSize()));
        QPen pen(toQColor(m_pendingColour), 1);
        pen.setCosmetic(true); // one device pixel, whatever the ratio
        painter.setPen(pen);
        painter.drawPolyline(m_pending);
    } else {
        // Wider pens stroke a polyline as one path, joins and all, which costs
        // several times more than separate segments. Segments with square caps
        // overlap at their ends, so they still meet without a gap.
        m_segments.clear();
        for (qsizetype i = 1; i < m_pending.size(); ++i)
            m_segments.append(QLineF(m_pending[i - 1], m_pending[i]));
        painter.setPen(QPen(toQColor(m_pendingColour), width / ratio, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.drawLines(m_segments);
    }
    if (m_probe)
        m_probe->painted(m_pending.boundingRect());
    m_pending.clear();
}
