#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>

// Where drawn points land on the pixel grid, in logical pixels. The raster
// surface draws with these rules and the vector export writes with them, so
// both put every line and dot on the same pixels.
namespace PixelGrid {

// Segments are clipped to the surface grown by this margin, so no coordinate
// far outside it reaches a painter or a file.
constexpr double ClipMargin = 8.0;

QRectF clipRect(QSizeF logicalSize);

// Liang-Barsky: the part of the segment inside the rectangle, if any.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF a, QPointF b, const QRectF &r);

// A point lights the pixel it falls in, and a pen of width w covers that pixel
// and w - 1 neighbours (as many up and left as down and right, the extra one
// down and right). Centring each point on that block keeps aliased lines on
// the same pixels at any device pixel ratio, and makes segments meet exactly.
QPointF snapped(QPointF p, int width);

// The block of pixels a dot of the pen's width covers.
QRect dot(QPointF pixel, int width);

} // namespace PixelGrid
