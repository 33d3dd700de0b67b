#pragma once

#include "colorword.h"
#include "displaylist.h"
#include "scalemap.h"

#include <QPointF>
#include <QSizeF>

#include <cstdint>

// What the plotting code draws on: a user scale, erasing, a pen with a width
// and a position, dots and lines. Every operation is checked here and
// refused the same way (by throwing SurfaceError, leaving the surface as it
// was); what is accepted goes into the picture, which is all the surface
// keeps. Nothing is drawn here: whoever shows or saves the picture renders it.
class PlotSurface
{
public:
    explicit PlotSurface(QSizeF logicalSize, ColorWord backColour = RGB(0, 0, 0),
                         ColorWord foreColour = RGB(0, 0, 0));

    PlotSurface(const PlotSurface &) = delete;
    PlotSurface &operator=(const PlotSurface &) = delete;

    // Scale (x1, y1)-(x2, y2). A scale ScaleMap::fit does not find usable is
    // refused.
    void Scale(double x1, double y1, double x2, double y2);
    void Cls();
    void DrawWidth(int width);
    void PSet(float x, float y);
    void Line(float x, float y, ColorWord colour);

    // Notes in the picture what the plot about to be drawn comes from; the
    // next Cls forgets it. It draws nothing.
    void setPlotValues(const PlotValues &values) { m_picture.setValues(values); }

    // A pointer position in logical pixels, in the current units.
    QPointF toUnits(QPointF pixel) const { return m_map.toUnits(pixel); }

    const ScaleMap &scaleMap() const { return m_map; }
    QSizeF logicalSize() const { return m_map.pixels(); }
    int drawWidth() const { return m_drawWidth; }
    const DisplayList &displayList() const { return m_picture; }

    // Counts the accepted operations: a picture that may look different has
    // another revision.
    std::uint64_t revision() const { return m_revision; }

    static constexpr int MaxDrawWidth = 32767;

private:
    QPointF checkedPixel(float x, float y) const;
    void accepted(const DrawOperation &operation);

    ScaleMap m_map;
    int m_drawWidth = 1;
    float m_penX = 0.0f;
    float m_penY = 0.0f;
    DisplayList m_picture;
    std::uint64_t m_revision = 0;
};
