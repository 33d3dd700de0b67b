#include "plotsurface.h"

#include "ploterror.h"

#include <cmath>
#include <string>

PlotSurface::PlotSurface(QSizeF logicalSize) : m_map(ScaleMap::twips(logicalSize)) {}

void PlotSurface::Scale(double x1, double y1, double x2, double y2)
{
    if (!ScaleMap::isUsable(x1, y1, x2, y2, m_map.pixels())) {
        const bool zero = (x1 == x2) || (y1 == y2);
        throw PlotError(zero ? "The plot area cannot be given a scale of zero height or width: "
                               "there would be nothing to draw on."
                             : "The plot area cannot be given a scale this large: the numbers "
                               "are beyond what can be drawn.");
    }
    m_map = ScaleMap(x1, y1, x2, y2, m_map.pixels());
    onScale(x1, y1, x2, y2);
}

void PlotSurface::Cls()
{
    // Erasing also returns the pen to the origin of the current scale.
    m_penX = 0.0f;
    m_penY = 0.0f;
    onCls();
}

void PlotSurface::DrawWidth(int width)
{
    if (width < 1 || width > MaxDrawWidth)
        throw PlotError("The pen width must be between 1 and " + std::to_string(MaxDrawWidth) +
                        " pixels.");
    m_drawWidth = width;
    onDrawWidth(width);
}

QPointF PlotSurface::checkedPixel(float x, float y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        throw PlotError("A point of the curve cannot be drawn: its position is not a finite "
                        "number.");
    const QPointF pixel = m_map.toPixel(x, y);
    if (!std::isfinite(pixel.x()) || !std::isfinite(pixel.y()))
        throw PlotError("A point of the curve lies too far outside the plot area to be drawn.");
    return pixel;
}

void PlotSurface::PSet(float x, float y)
{
    const QPointF pixel = checkedPixel(x, y);
    m_penX = x;
    m_penY = y;
    onPSet(x, y, pixel);
}

void PlotSurface::Line(float x, float y, ColorWord colour)
{
    const QPointF to = checkedPixel(x, y);
    const QPointF from = checkedPixel(m_penX, m_penY);
    m_penX = x;
    m_penY = y;
    onLine(x, y, colour, from, to);
}
