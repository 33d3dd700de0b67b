#pragma once

#include "exportformat.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

class DisplayList;
class QIODevice;
class QPainter;

// Where copying in a style and printing meet the renderers: a printed page
// and a copied image are drawn by draw(), as the PDF writer draws a page.
namespace Figure {

// The figure's own size in logical pixels; a page keeps its shape.
QSizeF size(ExportStyle style);

// Draws the picture in the style so that it fills `target`, in the painter's
// coordinates: the screen style by the plot area's renderer, scaled, with the
// layers the picture is shown with; the report style by the report renderer.
// Over the span asked for; the report style with the detail under it, where
// one is given.
void draw(QPainter &painter, const DisplayList &picture, const QRectF &target, ExportStyle style,
          const PictureLayers &layers = {}, const TimeSpan &span = {},
          const std::optional<TimeSpan> &detail = std::nullopt);

// The figure at its own size on an image of `ratio` device pixels per pixel.
QImage image(const DisplayList &picture, ExportStyle style, qreal ratio,
             const PictureLayers &layers = {}, const TimeSpan &span = {},
             const std::optional<TimeSpan> &detail = std::nullopt);

// A PNG, SVG or CSV file of the figure. In the screen style these are the
// exporters' own files, byte for byte what the command line writes.
bool write(ExportFormat format, ExportStyle style, const ExportPicture &picture, QIODevice &device);

} // namespace Figure
