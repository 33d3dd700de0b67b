#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <utility>

// Where drawn points land on the pixel grid. A picture's paint items are
// placed with these rules, and every device and file is drawn from those
// items, so all of them put every line and dot on the same pixels.
namespace PixelGrid {

// Segments are clipped to the surface grown by this margin, so no coordinate
// far outside it reaches a painter or a file.
constexpr double ClipMargin = 8.0;

QRectF clipRect(QSizeF logicalSize);

// Liang-Barsky: the part of the segment inside the rectangle, if any.
std::optional<std::pair<QPointF, QPointF>> clipped(QPointF a, QPointF b, const QRectF &r);

// Pens are whole device pixels wide, the nearest number to the logical width
// at this ratio and at least one, so a line is equally wide all along; at
// whole ratios that is exactly the logical width times the ratio.
int devicePenWidth(int width, qreal ratio);

// A point lights the logical pixel it falls in, and a pen of width w covers
// that pixel and w - 1 neighbours (as many up and left as down and right, the
// extra one down and right). In device pixels the pen's block is centred where
// that logical block's centre falls, rounding half up. At whole ratios it is
// the logical block scaled, so aliased lines stay on the same pixels and
// segments meet exactly.
//
// A point in device pixels at `ratio` (logical pixels at 1): the centre of
// its pen's block.
QPointF snapped(QPointF p, int width, qreal ratio = 1.0);

// The block of device pixels a dot of the pen's width covers.
QRect dot(QPointF pixel, int width, qreal ratio = 1.0);

} // namespace PixelGrid
