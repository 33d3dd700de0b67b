#pragma once

#include <QPointF>
#include <QSizeF>

// The linear mapping between user units and logical pixels of a surface.
// (x1, y1) is the top-left corner, (x2, y2) the bottom-right one, so the
// top-left pixel reports (x1, y1) and y grows upward when y1 > y2.
class ScaleMap
{
public:
    static constexpr double TwipsPerPixel = 15.0;

    // Whether a scale can be mapped onto a surface of the given size.
    enum class Fit
    {
        Usable,
        Zero,     // a span of zero: nothing to draw on
        TooSmall, // a span so small that a pixel's worth of units is 0
        TooLarge  // a span beyond the range of doubles, or not finite
    };

    ScaleMap() = default;
    ScaleMap(double x1, double y1, double x2, double y2, QSizeF pixels);

    // The mapping a surface has before any Scale: twips from the top-left corner.
    static ScaleMap twips(QSizeF pixels);

    // The one rule for which scales are usable, horizontal span first.
    static Fit fit(double x1, double y1, double x2, double y2, QSizeF pixels);

    // The same mapping with [x1, x2] spread across the width instead: a
    // stretch of the horizontal units shown.
    ScaleMap withX(double x1, double x2) const { return {x1, m_y1, x2, m_y2, m_pixels}; }

    QPointF toPixel(double x, double y) const;
    QPointF toUnits(QPointF pixel) const;

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    QSizeF pixels() const { return m_pixels; }

private:
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 1.0;
    double m_y2 = 1.0;
    QSizeF m_pixels{1.0, 1.0};
    double m_unitsPerPixelX = 1.0;
    double m_unitsPerPixelY = 1.0;
};
