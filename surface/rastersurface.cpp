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
    return m_image;
}

void RasterSurface::changed(const QRectF &logical)
{
    if (!m_changed)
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
    const int width = drawWidth();
    const QRect dot = PixelGrid::dot(pixel, width);
    QPainter painter(&m_image);
    painter.fillRect(dot, toQColor(m_foreColour));
    if (m_probe)
        m_probe->painted(QRectF(dot.topLeft(), dot.bottomRight()));
    changed(dot);
}

void RasterSurface::onLine(float /*x*/, float /*y*/, ColorWord colour, QPointF fromPixel,
                           QPointF toPixel)
{
    const auto part = PixelGrid::clipped(fromPixel, toPixel, m_clip);
    if (!part) {
        flush();
        return;
    }
    const QPointF from = PixelGrid::snapped(part->first, drawWidth());
    const QPointF to = PixelGrid::snapped(part->second, drawWidth());
    if (m_pending.isEmpty() || m_pendingColour != colour || m_pendingWidth != drawWidth() ||
        m_pending.last() != from) {
        flush();
        m_pending << from;
        m_pendingColour = colour;
        m_pendingWidth = drawWidth();
    }
    m_pending << to;
    const double grow = drawWidth() + 1.0;
    changed(QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow));
}

void RasterSurface::flush()
{
    if (m_pending.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_pendingWidth * m_image.devicePixelRatio() <= 1.0) {
        // One device pixel wide: Qt's cosmetic stroker draws the polyline. It
        // takes its fast path (writing pixels straight into the image) only
        // under a rectangular clip, so give it one: the whole image.
        painter.setClipRect(QRect(QPoint(0, 0), logicalSize().toSize()));
        painter.setPen(QPen(toQColor(m_pendingColour), m_pendingWidth));
        painter.drawPolyline(m_pending);
    } else {
        // Wider pens stroke a polyline as one path, joins and all, which costs
        // several times more than separate segments. Segments with square caps
        // overlap at their ends, so they still meet without a gap.
        m_segments.clear();
        for (qsizetype i = 1; i < m_pending.size(); ++i)
            m_segments.append(QLineF(m_pending[i - 1], m_pending[i]));
        painter.setPen(QPen(toQColor(m_pendingColour), m_pendingWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.drawLines(m_segments);
    }
    if (m_probe)
        m_probe->painted(m_pending.boundingRect());
    m_pending.clear();
}
