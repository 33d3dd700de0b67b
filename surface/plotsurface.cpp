/*
 * Checks drawing calls against the current scale and records the accepted ones in the picture.
 * Checks come before any member changes, so a call that throws one of these errors leaves scale,
 * width, pen and picture as they were. The pen is kept in user units, so a new scale moves its
 * pixel.
 */
#include "plotsurface.h"

#include "surfaceerror.h"

#include <cmath>

using Kind = DrawOperation::Kind;

// m_map must stay declared before m_picture, which is built from it.
PlotSurface::PlotSurface(QSizeF logicalSize, ColorWord backColour, ColorWord foreColour)
    : m_map(ScaleMap::twips(logicalSize)), m_picture(m_map, backColour, foreColour)
{}

void PlotSurface::accepted(const DrawOperation &operation)
{
    m_picture.append(operation);
    ++m_revision;
}

void PlotSurface::Scale(double x1, double y1, double x2, double y2)
{
    if (ScaleMap::fit(x1, y1, x2, y2, m_map.pixels()) != ScaleMap::Fit::Usable)
        throw SurfaceError("Scale: no usable mapping onto the surface");
    m_map = ScaleMap(x1, y1, x2, y2, m_map.pixels());
    accepted({.kind = Kind::Scale, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void PlotSurface::Cls()
{
    // Erasing also returns the pen to the origin of the current scale.
    m_penX = 0.0f;
    m_penY = 0.0f;
    // Scale and width outlast the erasing, so the picture is given both to start from.
    m_picture.erased(m_map, m_drawWidth);
    ++m_revision;
}

void PlotSurface::DrawWidth(int width)
{
    if (width < 1 || width > MaxDrawWidth)
        throw SurfaceError("DrawWidth: width out of range");
    m_drawWidth = width;
    accepted({.kind = Kind::DrawWidth, .width = width});
}

QPointF PlotSurface::checkedPixel(float x, float y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        throw SurfaceError("a point whose position is not finite");
    const QPointF pixel = m_map.toPixel(x, y);
    // Finite coordinates can still overflow in the mapping.
    if (!std::isfinite(pixel.x()) || !std::isfinite(pixel.y()))
        throw SurfaceError("a point too far outside the surface to be placed");
    return pixel;
}

void PlotSurface::PSet(float x, float y)
{
    checkedPixel(x, y);
    m_penX = x;
    m_penY = y;
    accepted({.kind = Kind::PSet, .x = x, .y = y});
}

void PlotSurface::Line(float x, float y, ColorWord colour)
{
    checkedPixel(x, y);
    // A Scale since the pen was placed may have put its pixel out of range, so the start is
    // checked again.
    checkedPixel(m_penX, m_penY);
    m_penX = x;
    m_penY = y;
    accepted({.kind = Kind::Line, .x = x, .y = y, .colour = colour});
}
