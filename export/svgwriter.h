#pragma once

#include "exportformat.h"

class QIODevice;

// The picture as plain SVG 1.1 in the plot area's logical pixels: its
// background, and its paint items at a ratio of 1 with its layers (each
// stroke one polyline with square caps, each dot or column of the true
// curve a rectangle), the same items the renderer paints, so a rendering
// without antialiasing lights the same pixels as the image.
namespace SvgWriter {

bool write(const ExportPicture &picture, QIODevice &device);

// The report figure at its size, antialiased as renderers draw SVG, its text
// as the glyphs' outlines.
bool writeReport(const ExportPicture &picture, QIODevice &device);

} // namespace SvgWriter
