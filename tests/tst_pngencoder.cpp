// The PNG encoder on its own: whatever it chooses to write, Qt's own reader
// must read back the very pixels and the physical size it was given.
#include "pngencoder.h"

#include <QtTest>

class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void readsBackTheSamePixels_data();
    void readsBackTheSamePixels();
};

void TestPngEncoder::readsBackTheSamePixels_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("colourType"); // 3 palette, 2 RGB

    // Black, red, green and white; row 20 is set last in each column, so white wins where the
    // curves cross it.
    QImage four(97, 41, QImage::Format_RGB32);
    four.fill(Qt::black);
    for (int x = 0; x < four.width(); ++x) {
        four.setPixel(x, x % four.height(), qRgb(255, 0, 0));
        four.setPixel(x, (3 * x) % four.height(), qRgb(0, 255, 0));
        four.setPixel(x, 20, qRgb(255, 255, 255));
    }
    // 192 dots per inch, twice the usual 96, in the dots per metre that PNG stores.
    four.setDotsPerMeterX(7559);
    four.setDotsPerMeterY(7559);
    QTest::newRow("four colours, at ratio 2") << four << 3;

    // Red equals x, so each column has a colour of its own: 256 in all, the most that 8-bit
    // indices can address.
    QImage exactly256(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            exactly256.setPixel(x, y, qRgb(x, 255 - x, (x * 7) & 0xFF));
    QTest::newRow("256 colours still fit a palette") << exactly256 << 3;

    // 6000 different colours: the blue part tells columns 256 to 299 from columns 0 to 43.
    QImage many(300, 20, QImage::Format_RGB32);
    for (int x = 0; x < many.width(); ++x)
        for (int y = 0; y < many.height(); ++y)
            many.setPixel(x, y, qRgb(x & 0xFF, y * 12, (x >> 8) * 100));
    QTest::newRow("more colours than a palette holds") << many << 2;

    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(12, 34, 56));
    QTest::newRow("a single pixel") << one << 3;
}

void TestPngEncoder::readsBackTheSamePixels()
{
    QFETCH(QImage, image);
    QFETCH(int, colourType);
    const QByteArray png = PngEncoder::encode(image);
    // The colour type follows the 8-byte signature, the chunk's length and type, width, height and
    // bit depth: 8 + 8 + 4 + 4 + 1 = 25.
    QCOMPARE(int(png.at(25)), colourType);
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "png"));
    // Images of different formats are unequal, and a palette file is not decoded as RGB32. The
    // comparison leaves out the densities, which are checked next.
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(decoded.dotsPerMeterX(), image.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), image.dotsPerMeterY());
}

QTEST_MAIN(TestPngEncoder)
#include "tst_pngencoder.moc"
