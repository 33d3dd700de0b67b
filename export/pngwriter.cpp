#include "pngwriter.h"

#include "displaylist.h"
#include "picturerenderer.h"
#include "reportlayers.h"
#include "reportrenderer.h"

#include <QImageWriter>
#include <QIODevice>
#include <QList>

#include <png.h>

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
constexpr int ZlibLevel = 3;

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

// Where libpng's output goes. A failing device is noted rather than
// reported to libpng, which would have to jump out of its own C code.
struct Output
{
    QIODevice *device;
    bool failed = false;
};

void writeData(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<Output *>(png_get_io_ptr(png));
    if (!out->failed)
        out->failed =
            out->device->write(reinterpret_cast<const char *>(data), static_cast<qint64>(length)) !=
            static_cast<qint64>(length);
}

void flushData(png_structp /*png*/) {}

[[noreturn]] void quietError(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void quietWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Through libpng itself, with every row filtered by its difference from the
// row above: Qt's writer leaves libpng trying all five filters on every row,
// which on an antialiased figure of 969 × 600 takes 15 ms where this takes 5
// and packs it as small. Qt's writer has no setting for it.
bool writeTrueColour(const QImage &rgb, QIODevice &device)
{
    const QImage packed = rgb.convertToFormat(QImage::Format_RGB888);
    Output out{&device};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // Nothing after this point but plain values: libpng's errors jump back
    // here, past whatever would have been destroyed on the way.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, writeData, flushData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(packed.width()),
                 static_cast<png_uint_32>(packed.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(packed.dotsPerMeterX()),
                 static_cast<png_uint_32>(packed.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, ZlibLevel);
    png_write_info(png, info);
    for (int y = 0; y < packed.height(); ++y)
        png_write_row(png, packed.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return !out.failed;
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
                                  picture.devicePixelRatio, picture.layers, picture.span);
}

bool write(const ExportPicture &picture, QIODevice &device)
{
    return writeAtRatio(render(picture), picture.devicePixelRatio, device);
}

bool writeReport(const ExportPicture &picture, QIODevice &device)
{
    return writeAtRatio(
        ReportRenderer::image(picture.displayList, picture.reportSize, picture.devicePixelRatio,
                              ReportLayers::options(picture.displayList, picture.layers,
                                                    picture.span, picture.detail)),
        picture.devicePixelRatio, device);
}

bool write(const QImage &image, QIODevice &device)
{
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = toPalette(rgb);
    if (indexed.isNull())
        return writeTrueColour(rgb, device);
    // The format named, so nothing is guessed from the device or its name.
    // Qt still asks every image plug-in whether it would rather write PNG,
    // which is why the headless export runs with no plug-in path.
    QImageWriter writer(&device, QByteArrayLiteral("png"));
    writer.setCompression(Compression);
    return writer.write(indexed);
}

} // namespace PngWriter
