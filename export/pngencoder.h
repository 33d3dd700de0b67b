#pragma once

#include <QByteArray>
#include <QImage>

// Encodes an image as PNG without Qt's image-format machinery (which looks
// through the image plug-in folder before it uses its own PNG handler, and
// goes through libpng's general path). An image of at most 256 colours
// becomes a palette image, anything else 8-bit RGB; the physical size comes
// from the image's dots per metre. Always opaque: the plot has no alpha.
namespace PngEncoder {

QByteArray encode(const QImage &source);

} // namespace PngEncoder
