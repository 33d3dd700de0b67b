#include "pngwriter.h"

#include "displaylist.h"
#include "pngencoder.h"
#include "rastersurface.h"

#include <QIODevice>

#include <cmath>

namespace {

constexpr double InchesPerMetre = 1.0 / 0.0254;
constexpr double LogicalDotsPerInch = 96.0;

} // namespace

namespace PngWriter {

QImage render(const ExportPicture &picture)
{
    RasterSurface surface(picture.logicalSize, picture.devicePixelRatio);
    surface.replay(picture.displayList);
    return surface.image();
}

bool write(const ExportPicture &picture, QIODevice &device)
{
    QImage image = render(picture);
    const int dotsPerMetre = static_cast<int>(
        std::lround(picture.devicePixelRatio * LogicalDotsPerInch * InchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    const QByteArray bytes = PngEncoder::encode(image);
    return device.write(bytes) == bytes.size();
}

} // namespace PngWriter
