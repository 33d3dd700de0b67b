/*
 * Maps each axis linearly, from an origin and a units-per-pixel factor that the constructor fixes.
 * toPixel divides by that factor and toUnits multiplies by it; neither checks it, so fit is there
 * to be asked first.
 */
#include "scalemap.h"

#include <cmath>

namespace {

ScaleMap::Fit spanFit(double from, double to, double pixels)
{
    const double span = to - from;
    // Finite ends can still have an infinite span: -1e308 to 1e308 overflows a double.
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(span))
        return ScaleMap::Fit::TooLarge;
    if (span == 0.0)
        return ScaleMap::Fit::Zero;
    const double perPixel = span / pixels;
    if (!std::isfinite(perPixel))
        return ScaleMap::Fit::TooLarge;
    // The division can underflow although the span is not zero: 5e-324 over 100 pixels rounds to
    // 0, by which toPixel could not divide.
    return perPixel == 0.0 ? ScaleMap::Fit::TooSmall : ScaleMap::Fit::Usable;
}

} // namespace

ScaleMap::ScaleMap(double x1, double y1, double x2, double y2, QSizeF pixels)
    : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_pixels(pixels),
      m_unitsPerPixelX((x2 - x1) / pixels.width()), m_unitsPerPixelY((y2 - y1) / pixels.height())
{}

ScaleMap ScaleMap::twips(QSizeF pixels)
{
    return {0.0, 0.0, pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel, pixels};
}

ScaleMap::Fit ScaleMap::fit(double x1, double y1, double x2, double y2, QSizeF pixels)
{
    const Fit horizontal = spanFit(x1, x2, pixels.width());
    return horizontal != Fit::Usable ? horizontal : spanFit(y1, y2, pixels.height());
}

QPointF ScaleMap::toPixel(double x, double y) const
{
    return {(x - m_x1) / m_unitsPerPixelX, (y - m_y1) / m_unitsPerPixelY};
}

QPointF ScaleMap::toUnits(QPointF pixel) const
{
    return {m_x1 + pixel.x() * m_unitsPerPixelX, m_y1 + pixel.y() * m_unitsPerPixelY};
}
