#include "plotsurface.h"

#include "surfaceerror.h"

#include <cmath>

using Kind = DrawOperation::Kind;

PlotSurface::PlotSurface(QSizeF logicalSize)
    : m_map(ScaleMap::twips(logicalSize)), m_displayList(m_map)
{}

void PlotSurface::Scale(double x1, double y1, double x2, double y2)
{
    if (ScaleMap::fit(x1, y1, x2, y2, m_map.pixels()) != ScaleMap::Fit::Usable)
        throw SurfaceError("Scale: no usable mapping onto the surface");
    m_map = ScaleMap(x1, y1, x2, y2, m_map.pixels());
    m_displayList.append({.kind = Kind::Scale, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
    onScale(x1, y1, x2, y2);
}

void PlotSurface::Cls()
{
    // Erasing also returns the pen to the origin of the current scale.
    m_penX = 0.0f;
    m_penY = 0.0f;
    m_displayList.erased(m_map, m_drawWidth);
    onCls();
}

void PlotSurface::DrawWidth(int width)
{
    if (width < 1 || width > MaxDrawWidth)
        throw SurfaceError("DrawWidth: width out of range");
    m_drawWidth = width;
    m_displayList.append({.kind = Kind::DrawWidth, .width = width});
    onDrawWidth(width);
}

QPointF PlotSurface::checkedPixel(float x, float y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        throw SurfaceError("a point whose position is not finite");
    const QPointF pixel = m_map.toPixel(x, y);
    if (!std::isfinite(pixel.x()) || !std::isfinite(pixel.y()))
        throw SurfaceError("a point too far outside the surface to be placed");
    return pixel;
}

void PlotSurface::PSet(float x, float y)
{
    const QPointF pixel = checkedPixel(x, y);
    m_penX = x;
    m_penY = y;
    m_displayList.append({.kind = Kind::PSet, .x = x, .y = y});
    onPSet(x, y, pixel);
}

void PlotSurface::Line(float x, float y, ColorWord colour)
{
    const QPointF to = checkedPixel(x, y);
    const QPointF from = checkedPixel(m_penX, m_penY);
    m_penX = x;
    m_penY = y;
    m_displayList.append({.kind = Kind::Line, .x = x, .y = y, .colour = colour});
    onLine(x, y, colour, from, to);
}

void PlotSurface::replay(const DisplayList &list)
{
    // Its own list changes as it is carried out: work from a copy.
    if (&list == &m_displayList) {
        replay(DisplayList(list));
        return;
    }
    Scale(list.startScale().x1(), list.startScale().y1(), list.startScale().x2(),
          list.startScale().y2());
    DrawWidth(list.startDrawWidth());
    if (list.wasErased())
        Cls();
    for (const DrawOperation &op : list.operations()) {
        switch (op.kind) {
        case Kind::Scale:
            Scale(op.x1, op.y1, op.x2, op.y2);
            break;
        case Kind::Cls:
            Cls();
            break;
        case Kind::DrawWidth:
            DrawWidth(op.width);
            break;
        case Kind::PSet:
            PSet(op.x, op.y);
            break;
        case Kind::Line:
            Line(op.x, op.y, op.colour);
            break;
        }
    }
}
