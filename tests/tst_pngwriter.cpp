// The PNG writer: whatever it chooses to write, Qt's own reader must read
// back the very pixels and the physical size it was given.
#include "formlayout.h"
#include "module1.h"
#include "pngwriter.h"
#include "rasterpicture.h"
#include "wavesettings.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

// Each chunk's data by type; the IDATs joined.
std::map<QByteArray, QByteArray> chunksOf(const QByteArray &png)
{
    std::map<QByteArray, QByteArray> chunks;
    // Chunks start after the 8-byte signature, and each has 12 bytes beside its data: length, type
    // and checksum. The bound keeps the reading of length and type within the file and still
    // admits the empty IEND at its end.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        // Appending joins image data split over several IDATs; the first use of a type creates an
        // empty entry.
        chunks[png.mid(at + 4, 4)] += png.mid(at + 8, length);
        // An IHDR with its 13 bytes of data moves the position from 8 to 33. The checksum is
        // stepped over, not verified.
        at += 12 + qsizetype(length);
    }
    return chunks;
}

// Gives a null image for bytes Qt cannot read, so callers test isNull() before they compare.
QImage decoded(const QByteArray &png)
{
    QImage image;
    if (!image.loadFromData(png, "png"))
        return {};
    return image;
}

} // namespace

class TestPngWriter : public QObject
{
    Q_OBJECT

private slots:
    void readsBackTheSamePixels_data();
    void readsBackTheSamePixels();
    void writesThePicture_data();
    void writesThePicture();
    void failingDeviceIsReported_data();
    void failingDeviceIsReported();
};

void TestPngWriter::readsBackTheSamePixels_data()
{
    QTest::addColumn<QImage>("image");
    // The type expected follows from the number of colours: up to 256 take the palette, more take
    // RGB.
    QTest::addColumn<int>("colourType"); // 3 palette, 2 RGB

    QImage four(97, 41, QImage::Format_RGB32);
    four.fill(Qt::black);
    for (int x = 0; x < four.width(); ++x) {
        four.setPixel(x, x % four.height(), qRgb(255, 0, 0));
        four.setPixel(x, (3 * x) % four.height(), qRgb(0, 255, 0));
        four.setPixel(x, 20, qRgb(255, 255, 255));
    }
    // At 96 dots per inch and ratio 2, 192 / 0.0254 rounds to 7559 dots per metre.
    four.setDotsPerMeterX(7559);
    four.setDotsPerMeterY(7559);
    QTest::newRow("four colours, at ratio 2") << four << 3;

    QImage exactly256(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            exactly256.setPixel(x, y, qRgb(x, 255 - x, (x * 7) & 0xFF));
    QTest::newRow("256 colours still fit a palette") << exactly256 << 3;

    QImage many(300, 20, QImage::Format_RGB32);
    for (int x = 0; x < many.width(); ++x)
        for (int y = 0; y < many.height(); ++y)
            many.setPixel(x, y, qRgb(x & 0xFF, y * 12, (x >> 8) * 100));
    QTest::newRow("more colours than a palette holds") << many << 2;

    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(12, 34, 56));
    QTest::newRow("a single pixel") << one << 3;

    // Three bytes a pixel make 15 to a row, which QImage pads to 16, so the writer may not treat
    // the rows as one unbroken run. The densities differ so that exchanging x and y would show.
    QImage packed(5, 4, QImage::Format_RGB888);
    packed.fill(qRgb(200, 100, 50));
    packed.setPixel(2, 1, qRgb(1, 2, 3));
    packed.setDotsPerMeterX(3780);
    packed.setDotsPerMeterY(5000);
    QTest::newRow("another pixel format, unequal densities") << packed << 3;
}

void TestPngWriter::readsBackTheSamePixels()
{
    QFETCH(QImage, image);
    QFETCH(int, colourType);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(PngWriter::write(image, buffer));
    const QByteArray &png = buffer.data();
    // Within the IHDR data, width and height take 8 bytes and the bit depth one, which puts the
    // colour type at 9.
    QCOMPARE(int(chunksOf(png)["IHDR"].at(9)), colourType);
    const QImage back = decoded(png);
    QVERIFY(!back.isNull());
    // Both sides are converted because the RGB888 row would otherwise differ in format alone.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32),
             image.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(back.dotsPerMeterX(), image.dotsPerMeterX());
    QCOMPARE(back.dotsPerMeterY(), image.dotsPerMeterY());
}

void TestPngWriter::writesThePicture_data()
{
    QTest::addColumn<qreal>("ratio");
    // 96 dots per inch times the ratio, rounded only at the end: ratio 2 gives 7559.06 and so
    // 7559, not twice the 3780 of ratio 1.
    QTest::addColumn<int>("dotsPerMetre");
    QTest::newRow("ratio 1") << 1.0 << 3780;
    QTest::newRow("ratio 2") << 2.0 << 7559;
    QTest::newRow("ratio 1.5") << 1.5 << 5669;
    QTest::newRow("ratio 4, the largest") << 4.0 << 15118;
}

// The picture at the defaults: the plot area's pixels, its four colours as
// the palette, packed at one of zlib's fast levels.
void TestPngWriter::writesThePicture()
{
    QFETCH(qreal, ratio);
    QFETCH(int, dotsPerMetre);
    RasterPicture surface(FormLayout::plotSize(), ratio);
    Module1::PlotWaves(WaveSettings{}, surface);
    // The writer gets the recorded operations, not the pixels, and has to arrive at the same
    // picture that the surface drew directly at this ratio.
    const ExportPicture picture{surface.displayList(), FormLayout::plotSize(), ratio};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(PngWriter::write(picture, buffer));
    const QByteArray &png = buffer.data();

    const QImage back = decoded(png);
    QVERIFY(!back.isNull());
    QImage pixels = back.convertToFormat(QImage::Format_RGB32);
    // The decoded image has ratio 1, and QCOMPARE takes the ratio of two images into account, so
    // it is set before comparing.
    pixels.setDevicePixelRatio(ratio);
    QCOMPARE(pixels, surface.image());
    QCOMPARE(back.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(back.dotsPerMeterY(), dotsPerMetre);

    // Not const, since the map's operator[] may insert.
    auto chunks = chunksOf(png);
    QCOMPARE(int(chunks["IHDR"].at(9)), 3);
    // Three bytes for each of black, red, green and white. Blended colours at the edges of the
    // curves would make the palette longer.
    QCOMPARE(chunks["PLTE"].size(), 4 * 3);
    // The zlib header's level field: 1 is levels 2 to 5; 0 would be no
    // compression or level 1, 2 zlib's default, level 6.
    QCOMPARE(quint8(chunks["IDAT"].at(1)) >> 6, 1);
}

void TestPngWriter::failingDeviceIsReported_data()
{
    // One image for the palette and one for true colour, so the failure is met with either kind of
    // file.
    QTest::addColumn<QImage>("image");
    QImage black(64, 64, QImage::Format_RGB32);
    black.fill(Qt::black);
    QTest::newRow("palette") << black;
    QImage many(300, 20, QImage::Format_RGB32);
    for (int x = 0; x < many.width(); ++x)
        for (int y = 0; y < many.height(); ++y)
            many.setPixel(x, y, qRgb(x & 0xFF, y * 12, (x >> 8) * 100));
    QTest::newRow("true colour") << many;
}

void TestPngWriter::failingDeviceIsReported()
{
    QFETCH(QImage, image);
    // On Linux this device opens normally, but writing to it fails as on a full disk.
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered, so that the error comes with the write itself; otherwise QFile could hold the
    // bytes back and fail only on a later flush.
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        QSKIP("no /dev/full here");
    QVERIFY(!PngWriter::write(image, full));
    // The device must still hold its error after write() returns, as the result alone gives no
    // reason.
    QVERIFY(full.error() != QFileDevice::NoError);
}

QTEST_MAIN(TestPngWriter)
#include "tst_pngwriter.moc"
