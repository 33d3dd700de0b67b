#pragma once

#include "picturelayers.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <vector>

class DisplayList;
class QPainter;

// Draws a picture on any painter: the screen, an image for PNG or the
// clipboard, and later printers and PDF. The painter's coordinates are the
// picture's logical pixels; `ratio` is the device pixels per logical pixel
// that the pens and dots are placed on.
namespace PictureRenderer {

// Fills the logical area with the picture's background and paints its
// items with the layers asked for (none: its samples, as always), with no
// antialiasing, over the span of time asked for (the whole, as always).
void render(QPainter &painter, const DisplayList &picture, QSizeF logicalSize, qreal ratio,
            const PictureLayers &layers = {}, const TimeSpan &span = {});

// Paints items made for a device of this size and ratio (the picture's, or
// a layer's over it), with no antialiasing.
void paint(QPainter &painter, const std::vector<PaintItem> &items, QSizeF logicalSize, qreal ratio);

// The picture on an image of logicalSize × ratio pixels that knows its ratio.
QImage image(const DisplayList &picture, QSize logicalSize, qreal ratio,
             const PictureLayers &layers = {}, const TimeSpan &span = {});

} // namespace PictureRenderer
