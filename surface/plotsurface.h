#pragma once

#include "colorword.h"
#include "displaylist.h"
#include "scalemap.h"

#include <QPointF>
#include <QSizeF>

// What the plotting code draws on: a user scale, erasing, a pen with a width
// and a position, dots and lines. The checks live here, so every surface
// refuses the same things the same way (by throwing SurfaceError, leaving its
// state as it was); subclasses only carry out operations already accepted.
// Every surface keeps what it has drawn since it was last erased.
class PlotSurface
{
public:
    explicit PlotSurface(QSizeF logicalSize);
    virtual ~PlotSurface() = default;

    PlotSurface(const PlotSurface &) = delete;
    PlotSurface &operator=(const PlotSurface &) = delete;

    // Scale (x1, y1)-(x2, y2). A scale ScaleMap::fit does not find usable is
    // refused.
    void Scale(double x1, double y1, double x2, double y2);
    void Cls();
    void DrawWidth(int width);
    void PSet(float x, float y);
    void Line(float x, float y, ColorWord colour);

    // Carries out a display list's operations, from its start state on: on a
    // fresh surface of the same size, the picture it was taken from.
    void replay(const DisplayList &list);

    // A pointer position in logical pixels, in the current units.
    QPointF toUnits(QPointF pixel) const { return m_map.toUnits(pixel); }

    const ScaleMap &scaleMap() const { return m_map; }
    QSizeF logicalSize() const { return m_map.pixels(); }
    int drawWidth() const { return m_drawWidth; }
    QPointF penPosition() const { return {m_penX, m_penY}; }
    const DisplayList &displayList() const { return m_displayList; }

    static constexpr int MaxDrawWidth = 32767;

protected:
    // Called once an operation has been accepted and the surface's own state
    // (scale, pen) updated. Pixel positions are logical and finite.
    virtual void onScale(double x1, double y1, double x2, double y2) = 0;
    virtual void onCls() = 0;
    virtual void onDrawWidth(int width) = 0;
    virtual void onPSet(float x, float y, QPointF pixel) = 0;
    virtual void onLine(float x, float y, ColorWord colour, QPointF fromPixel, QPointF toPixel) = 0;

private:
    QPointF checkedPixel(float x, float y) const;

    ScaleMap m_map;
    int m_drawWidth = 1;
    float m_penX = 0.0f;
    float m_penY = 0.0f;
    DisplayList m_displayList;
};
