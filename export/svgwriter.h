#pragma once

#include "exportformat.h"

class QIODevice;

// The picture as plain SVG 1.1 in the plot area's logical pixels: the black
// background, each run of segments of one colour and width as one polyline
// with square caps, each dot as a square. Points are clipped and snapped to
// the pixel grid as the raster surface does it, so a rendering lights the
// same pixels as the image.
namespace SvgWriter {

bool write(const ExportPicture &picture, QIODevice &device);

} // namespace SvgWriter
