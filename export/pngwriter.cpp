#include "pngwriter.h"

#include "displaylist.h"
#include "picturerenderer.h"
#include "reportrenderer.h"

#include <QImageWriter>
#include <QIODevice>
#include <QList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr double InchesPerMetre = 1.0 / 0.0254;
constexpr double LogicalDotsPerInch = 96.0;

// Qt 6.4's PNG handler splits the writer's compression, 1 to 100, into tens
// for zlib's levels 0 to 9: 31 to 40 is level 3, the last of zlib's fast
// levels. On the plot's long runs the export takes no measurably longer than
// at level 1, and the file is a third to a half smaller; from level 4 on
// zlib matches lazily, and compressing takes half as long again (level 6
// twice as long).
constexpr int Compression = 35;

// The image as indices into its colours in order of first appearance, or a
// null image when it has more than a palette holds. Built a run of one
// colour at a time: convertToFormat with a colour table looks every pixel up
// on its own and takes several times as long on the plot's long runs.
QImage toPalette(const QImage &rgb)
{
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setDotsPerMeterX(rgb.dotsPerMeterX());
    indexed.setDotsPerMeterY(rgb.dotsPerMeterY());
    QList<QRgb> colours;
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < width;) {
            const QRgb pixel = in[x];
            const auto *end =
                std::find_if(in + x + 1, in + width, [pixel](QRgb p) { return p != pixel; });
            const QRgb opaque = pixel | 0xFF000000u;
            qsizetype index = colours.indexOf(opaque);
            if (index < 0) {
                if (colours.size() == 256)
                    return {};
                index = colours.size();
                colours.append(opaque);
            }
            const auto run = static_cast<int>(end - (in + x));
            std::memset(out + x, static_cast<int>(index), static_cast<std::size_t>(run));
            x += run;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

} // namespace

namespace PngWriter {

namespace {

// The ratio goes into the file as its resolution.
bool writeAtRatio(QImage image, double ratio, QIODevice &device)
{
    const int dotsPerMetre =
        static_cast<int>(std::lround(ratio * LogicalDotsPerInch * InchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return write(image, device);
}

} // namespace

QImage render(const ExportPicture &picture)
{
    return PictureRenderer::image(picture.displayList, picture.logicalSize,
                                  picture.devicePixelRatio, picture.layers);
}

bool write(const ExportPicture &picture, QIODevice &device)
{
    return writeAtRatio(render(picture), picture.devicePixelRatio, device);
}

bool writeReport(const ExportPicture &picture, QIODevice &device)
{
    return writeAtRatio(
        ReportRenderer::image(picture.displayList, picture.reportSize, picture.devicePixelRatio),
        picture.devicePixelRatio, device);
}

bool write(const QImage &image, QIODevice &device)
{
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = toPalette(rgb);
    // The format named, so nothing is guessed from the device or its name.
    // Qt still asks every image plug-in whether it would rather write PNG,
    // which is why the headless export runs with no plug-in path.
    QImageWriter writer(&device, QByteArrayLiteral("png"));
    writer.setCompression(Compression);
    return writer.write(indexed.isNull() ? rgb : indexed);
}

} // namespace PngWriter
