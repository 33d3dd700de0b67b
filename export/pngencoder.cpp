/*
 * Builds a complete PNG in memory. The pixels are first brought to a 32-bit format, then turned
 * into palette indices or, when there are too many colours, into RGB triples. Both forms lay the
 * rows out as PNG expects them before compression, each led by a filter byte. The chunks then
 * follow in the order the format needs, with the palette and the physical size ahead of the pixel
 * data.
 */
#include "pngencoder.h"

#include <QList>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace {

// zlib's fastest level: the picture is mostly long runs of black, which any
// level packs well; higher ones cost several times the time for a few
// percent.
constexpr int CompressionLevel = 1;

// Each entry is what eight single-bit steps make of one byte, so that crc32() can take a byte at a
// time. For 128, seven shifts leave 1 and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The register starts with all bits set and is inverted at the end, as PNG requires; empty data
// gives 0.
std::uint32_t crc32(const char *data, qsizetype size)
{
    static constexpr auto Table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        c = Table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendUint32(QByteArray &out, std::uint32_t value)
{
    // PNG stores its numbers with the high byte first: 969 becomes 00 00 03 C9.
    const std::uint32_t big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendUint32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is taken after
    // the length is written. The type has to be four characters long.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendUint32(out, crc32(out.constData() + start, out.size() - start));
}

// The image's colours in order of first appearance and each pixel's index,
// or false when there are more than a palette holds.
bool toPalette(const QImage &image, QList<QRgb> &colours, QByteArray &rows)
{
    const int width = image.width();
    const int height = image.height();
    // One byte more than the width in each row, for the filter.
    rows.resize(qsizetype(width + 1) * height);
    char *out = rows.data();
    QRgb last = 0;
    char lastIndex = 0;
    // Needed because black without its alpha is 0, the same as the initial value of last: a first
    // black pixel would otherwise get index 0 without being entered in the palette.
    bool haveLast = false;
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        *out++ = 0; // filter: none
        for (int x = 0; x < width; ++x) {
            // The alpha is masked off, so that pixels differing in it alone share one palette
            // entry.
            const QRgb pixel = in[x] & 0xFFFFFFu;
            // The palette is searched only where the colour changes, which keeps long runs cheap.
            if (!haveLast || pixel != last) {
                qsizetype index = colours.indexOf(pixel);
                if (index < 0) {
                    // At the 257th colour both outputs are left half filled; encode() then
                    // replaces the rows and does not use the colours.
                    if (colours.size() == 256)
                        return false;
                    index = colours.size();
                    colours.append(pixel);
                }
                last = pixel;
                lastIndex = static_cast<char>(index);
                haveLast = true;
            }
            *out++ = lastIndex;
        }
    }
    return true;
}

QByteArray toRgb(const QImage &image)
{
    const int width = image.width();
    // Three bytes a pixel and the filter byte: a row of 969 pixels takes 2908. The array can start
    // uninitialized because the loops write every byte.
    QByteArray rows(qsizetype(3 * width + 1) * image.height(), Qt::Uninitialized);
    char *out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        *out++ = 0;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<char>(qRed(in[x]));
            *out++ = static_cast<char>(qGreen(in[x]));
            *out++ = static_cast<char>(qBlue(in[x]));
        }
    }
    return rows;
}

} // namespace

namespace PngEncoder {

QByteArray encode(const QImage &source)
{
    // Both formats hold a QRgb per pixel, which the scan line casts rely on. The alpha of an
    // ARGB32 image is dropped, not blended.
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> colours;
    QByteArray rows;
    const bool paletted = toPalette(image, colours, rows);
    if (!paletted)
        rows = toRgb(image);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendUint32(header, static_cast<std::uint32_t>(image.width()));
    appendUint32(header, static_cast<std::uint32_t>(image.height()));
    header.append(char(8));                // bits per sample
    header.append(char(paletted ? 3 : 2)); // palette or RGB
    header.append(3, char(0));             // deflate, adaptive filters, no interlace
    appendChunk(out, "IHDR", header);
    if (paletted) {
        QByteArray palette;
        for (const QRgb c : colours) {
            palette.append(static_cast<char>(qRed(c)));
            palette.append(static_cast<char>(qGreen(c)));
            palette.append(static_cast<char>(qBlue(c)));
        }
        appendChunk(out, "PLTE", palette);
    }
    QByteArray physical;
    // PNG holds the resolution as whole pixels per metre, the unit QImage keeps it in, so nothing
    // is converted.
    appendUint32(physical, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    appendUint32(physical, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    physical.append(char(1)); // the unit is the metre
    appendChunk(out, "pHYs", physical);
    // qCompress writes a zlib stream after a four-byte length of its own.
    appendChunk(out, "IDAT", qCompress(rows, CompressionLevel).mid(4));
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace PngEncoder
