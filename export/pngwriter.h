#pragma once

#include "exportformat.h"

#include <QImage>

class QIODevice;

// The picture as a PNG image at its device pixel ratio, drawn by the same
// renderer as the plot area, so its pixels are the plot area's. The
// ratio goes into the file's physical size (ratio × 96 dots per inch), so
// viewers show it at the plot area's size.
namespace PngWriter {

QImage render(const ExportPicture &picture);
bool write(const ExportPicture &picture, QIODevice &device);

// The report figure at its size times the ratio, antialiased, so in true
// colour.
bool writeReport(const ExportPicture &picture, QIODevice &device);

// Any image, opaque: a palette of its colours when it has at most 256 of
// them, 8-bit RGB otherwise, its dots per metre as the physical size.
bool write(const QImage &image, QIODevice &device);

} // namespace PngWriter
