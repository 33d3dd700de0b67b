#pragma once

#include "exportformat.h"

class QIODevice;

// The picture as a PDF of one page, all vectors, through Qt's own PDF
// writer, which embeds a subset of each font it uses. One of the picture's
// pixels is one point (1/72 inch), and pages are whole points, as Qt writes
// them: the screen style on a page of the plot area's size, its lines on
// the same grid as the PNG's and the SVG's; the report style on the page
// asked for, or on one of its figure's size.
namespace PdfWriter {

bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device);

} // namespace PdfWriter
