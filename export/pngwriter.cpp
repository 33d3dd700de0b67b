#include "pngwriter.h"

#include "displaylist.h"
#include "rastersurface.h"

#include <QImageWriter>
#include <QIODevice>
#include <QList>

#include <cmath>

namespace {

constexpr double InchesPerMetre = 1.0 / 0.0254;
constexpr double LogicalDotsPerInch = 96.0;

// The picture holds a few pure colours (no antialiasing): as a palette image
// it encodes several times faster and smaller than as true colour. Returns
// a null image when there are more colours than a palette holds.
QImage paletted(const QImage &image)
{
    QList<QRgb> colours;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QRgb last = 0;
    uchar lastIndex = 0;
    bool haveLast = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = in[x] | 0xFF000000u;
            if (!haveLast || pixel != last) {
                qsizetype index = colours.indexOf(pixel);
                if (index < 0) {
                    if (colours.size() == 256)
                        return {};
                    index = colours.size();
                    colours.append(pixel);
                }
                last = pixel;
                lastIndex = static_cast<uchar>(index);
                haveLast = true;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

} // namespace

namespace PngWriter {

QImage render(const ExportPicture &picture)
{
    RasterSurface surface(picture.logicalSize, picture.devicePixelRatio);
    picture.displayList.replay(surface);
    return surface.image();
}

bool write(const ExportPicture &picture, QIODevice &device)
{
    const QImage image = render(picture);
    QImage out = paletted(image);
    if (out.isNull())
        out = image;
    const int dotsPerMetre = static_cast<int>(
        std::lround(picture.devicePixelRatio * LogicalDotsPerInch * InchesPerMetre));
    out.setDotsPerMeterX(dotsPerMetre);
    out.setDotsPerMeterY(dotsPerMetre);
    out.setDevicePixelRatio(1.0);
    QImageWriter writer(&device, "png");
    return writer.write(out);
}

} // namespace PngWriter
