#include "pixelgrid.h"

#include <algorithm>
#include <cmath>

namespace PixelGrid {

QRectF clipRect(QSizeF logicalSize)
{
    return {-ClipMargin, -ClipMargin, logicalSize.width() + 2 * ClipMargin,
            logicalSize.height() + 2 * ClipMargin};
}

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

QPointF snapped(QPointF p, int width)
{
    const int before = (width - 1) / 2; // whole pixels up and left of the point's own
    const double shift = width / 2.0 - before;
    return {std::floor(p.x()) + shift, std::floor(p.y()) + shift};
}

QRect dot(QPointF pixel, int width)
{
    return {static_cast<int>(std::floor(pixel.x())) - (width - 1) / 2,
            static_cast<int>(std::floor(pixel.y())) - (width - 1) / 2, width, width};
}

} // namespace PixelGrid
