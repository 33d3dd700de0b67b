#pragma once

#include "colorword.h"
#include "timespan.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <variant>
#include <vector>

class DisplayList;

// What a picture paints on a device of a logical size and a device pixel
// ratio, in the order it paints it, in device pixels: the pixel-grid rules
// applied once. The renderer paints these on any QPainter; the SVG writer
// writes them. Nothing else turns a picture into pixels.

// Consecutive line segments of one colour and width, gathered into one
// polyline so a series is one stroke whose segments join without gaps.
// Points are the centres of the pen's blocks.
struct PaintStroke
{
    ColorWord colour;
    int width;       // the pen width the picture asked for, in logical pixels
    int deviceWidth; // whole device pixels, at least one
    std::vector<QPointF> points;
};

// A dot placed with PSet: a block of whole device pixels.
struct PaintDot
{
    ColorWord colour;
    QRect block;
};

using PaintItem = std::variant<PaintStroke, PaintDot>;

// Dots that cannot show are left out: one in the background colour with
// nothing painted under it yet, or one that the stroke after it paints over
// (it starts at the dot's centre with the same pen and goes straight along
// a pixel row or column).
// With a span, the picture's time (its horizontal units) from the span's
// start to its end is spread across the width, by the same rules.
std::vector<PaintItem> paintItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                  const std::optional<TimeSpan> &span = std::nullopt);

// The device pixels an item may touch: a stroke's points grown by half its
// pen (its square caps), a dot's block.
QRectF paintBounds(const PaintItem &item);
