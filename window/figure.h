#pragma once

#include "exportformat.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

class DisplayList;
class QIODevice;
class QPainter;

// The two looks a picture leaves the window in: as the plot area shows it,
// or dressed for a report; the exporters' own.
using FigureStyle = ExportStyle;

// Where saving in a style, copying in a style, PDF and printing meet the
// renderers: everything that puts a figure into a rectangle goes through
// draw(), so a page, a PDF and a copied image cannot differ.
namespace Figure {

// The figure's own size in logical pixels; a page keeps its shape.
QSizeF size(FigureStyle style);

// The largest rectangle of the figure's shape that fits `area`, centred in it.
QRectF fitted(QSizeF figure, const QRectF &area);

// Draws the picture in the style so that it fills `target`, in the painter's
// coordinates: the screen style by the plot area's renderer, scaled, with the
// layers the picture is shown with; the report style by the report renderer.
void draw(QPainter &painter, const DisplayList &picture, const QRectF &target, FigureStyle style,
          const PictureLayers &layers = {});

// The figure at its own size on an image of `ratio` device pixels per pixel.
QImage image(const DisplayList &picture, FigureStyle style, qreal ratio,
             const PictureLayers &layers = {});

// A PNG, SVG or CSV file of the figure. In the screen style these are the
// exporters' own files, byte for byte what the command line writes.
bool write(ExportFormat format, FigureStyle style, const ExportPicture &picture, QIODevice &device);

} // namespace Figure
