#include "rastersurface.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QColor toQColor(ColorWord c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

// Liang-Barsky: the part of the segment inside the rectangle, if any.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF a, QPointF b, const QRectF &r)
{
    if (r.contains(a) && r.contains(b))
        return std::pair{a, b};
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const auto edge = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, a.x() - r.left()) || !edge(dx, r.right() - a.x()) ||
        !edge(-dy, a.y() - r.top()) || !edge(dy, r.bottom() - a.y()))
        return std::nullopt;
    const auto at = [&](double t) {
        if (t == 0.0)
            return a;
        if (t == 1.0)
            return b;
        return QPointF(std::clamp(a.x() + t * dx, r.left(), r.right()),
                       std::clamp(a.y() + t * dy, r.top(), r.bottom()));
    };
    return std::pair{at(t0), at(t1)};
}

// A point lights the pixel it falls in, and a pen of width w covers that pixel
// and w - 1 neighbours (as many up and left as down and right, the extra one
// down and right). Centring each point on that block keeps aliased lines on
// the same pixels at any device pixel ratio, and makes segments meet exactly.
QPointF snapped(QPointF p, int width)
{
    const int before = (width - 1) / 2; // whole pixels up and left of the point's own
    const double shift = width / 2.0 - before;
    return {std::floor(p.x()) + shift, std::floor(p.y()) + shift};
}

} // namespace

RasterSurface::RasterSurface(QSize logicalSize, qreal devicePixelRatio, ColorWord foreColour)
    : PlotSurface(QSizeF(logicalSize)),
      m_image(logicalSize * devicePixelRatio, QImage::Format_RGB32), m_foreColour(foreColour),
      m_clip(-ClipMargin, -ClipMargin, logicalSize.width() + 2 * ClipMargin,
             logicalSize.height() + 2 * ClipMargin)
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
    const int width = drawWidth();
    const QRect dot(static_cast<int>(std::floor(pixel.x())) - (width - 1) / 2,
                    static_cast<int>(std::floor(pixel.y())) - (width - 1) / 2, width, width);
    QPainter painter(&m_image);
    painter.fillRect(dot, toQColor(m_foreColour));
    if (m_probe)
        m_probe->painted(QRectF(dot.topLeft(), dot.bottomRight()));
    changed(dot);
}

void RasterSurface::onLine(float /*x*/, float /*y*/, ColorWord colour, QPointF fromPixel,
                           QPointF toPixel)
{
    const auto part = clipped(fromPixel, toPixel, m_clip);
    if (!part) {
        flush();
        return;
    }
    const QPointF from = snapped(part->first, drawWidth());
    const QPointF to = snapped(part->second, drawWidth());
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
        changed(QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow));
    }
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
