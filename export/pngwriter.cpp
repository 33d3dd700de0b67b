#include "pngwriter.h"

#include "displaylist.h"
#include "picturerenderer.h"
#include "pngencoder.h"

#include <QIODevice>

#include <cmath>

namespace {

constexpr double InchesPerMetre = 1.0 / 0.0254;
constexpr double LogicalDotsPerInch = 96.0;

} // namespace

namespace PngWriter {

QImage render(const ExportPicture &picture)
{
    return PictureRenderer::image(picture.displayList, picture.logicalSize,
                                  picture.devicePixelRatio);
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
