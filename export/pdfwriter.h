#pragma once

#include "exportformat.h"

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

class QIODevice;

// The picture as a PDF of one page, all vectors, through Qt's own PDF
// writer, which embeds a subset of each font it uses. The window's Export
// PDF… and the command line's --export write it alike: the same page,
// margins, fit, title and metadata for the same picture and style.
namespace PdfWriter {

// The title every page carries.
QString title();

// Where the figure goes on the page.
struct Page
{
    QPageLayout layout;
    // Dots per inch of the painter's units; at 72 one of the picture's
    // pixels is one point.
    int resolution = 72;
    // The figure at its own shape, centred inside the margins (a printed
    // page's), or filling them.
    bool keepShape = false;
};

// The page a style is written on unless another is asked for. One of the
// picture's pixels is one point, and pages are whole points, as Qt writes
// them: the screen style on a page of the plot area's size, its lines on the
// same grid as the PNG's and the SVG's; the report style on the page the
// picture asks for, or on one of its figure's size, edge to edge.
Page pageOf(ExportStyle style, const ExportPicture &picture);

// The largest rectangle of the figure's shape that fits `area`, centred in it.
QRectF fitted(QSizeF figure, const QRectF &area);

bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device);
bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device, const Page &page);

} // namespace PdfWriter
