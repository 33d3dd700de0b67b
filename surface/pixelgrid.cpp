/*
 * Clips segments to the grown surface and turns logical positions into blocks of device pixels.
 * Both snapped and dot take a block's start from blockStart and its size from devicePenWidth, so a
 * line's end and a dot at one point cover the same pixels. The functions keep no state.
 */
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
    // Narrows t0..t1 against one side: with p < 0 the segment enters across it, with p > 0 it
    // leaves. At p == 0 it runs parallel, and q's sign tells whether it lies inside.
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
    // Uncut ends are returned exactly, so consecutive segments still compare equal where they
    // meet; the clamp takes rounding error off cut ends.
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

int devicePenWidth(int width, qreal ratio)
{
    return std::max(1, static_cast<int>(std::lround(width * ratio)));
}

namespace {

// The first device pixel of a pen's block along one axis.
int blockStart(double p, int width, qreal ratio)
{
    const int before = (width - 1) / 2; // whole pixels up and left of the point's own
    const double centre = std::floor(p) - before + width / 2.0;
    // For p 3.2, width 1 and ratio 1.5 the centre is 3.5 and the pen 2 device pixels: floor(5.25 -
    // 1 + 0.5) starts the block at 4.
    return static_cast<int>(std::floor(centre * ratio - devicePenWidth(width, ratio) / 2.0 + 0.5));
}

} // namespace

QPointF snapped(QPointF p, int width, qreal ratio)
{
    const double half = devicePenWidth(width, ratio) / 2.0;
    return {blockStart(p.x(), width, ratio) + half, blockStart(p.y(), width, ratio) + half};
}

QRect dot(QPointF pixel, int width, qreal ratio)
{
    const int side = devicePenWidth(width, ratio);
    return {blockStart(pixel.x(), width, ratio), blockStart(pixel.y(), width, ratio), side, side};
}

} // namespace PixelGrid
