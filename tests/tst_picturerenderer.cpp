#include "formlayout.h"
#include "module1.h"
#include "paintitems.h"
#include "pixelgrid.h"
#include "ploterror.h"
#include "rasterpicture.h"
#include "surfaceerror.h"
#include "wavesettings.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr ColorWord Red = 0x000000FF;
constexpr QSize Size = FormLayout::plotSize();

// The rows of one image column that hold the colour.
QList<int> rowsWith(const QImage &image, int column, QRgb colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(column, y) == colour)
            rows << y;
    return rows;
}

int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Where the pen is, as the picture records it: where the last dot or line
// went, or the origin after an erase.
QPointF penOf(const PlotSurface &surface)
{
    const auto &ops = surface.displayList().operations();
    const auto last = std::find_if(ops.rbegin(), ops.rend(), [](const DrawOperation &op) {
        return op.kind == DrawOperation::Kind::PSet || op.kind == DrawOperation::Kind::Line;
    });
    return last == ops.rend() ? QPointF(0, 0) : QPointF(last->x, last->y);
}

const QRgb RedPixel = qRgb(255, 0, 0);
const QRgb BlackPixel = qRgb(0, 0, 0);

} // namespace

class TestPictureRenderer : public QObject
{
    Q_OBJECT

private slots:
    void startsBlackAndMeasuresInTwips();
    void scaleMapsEdgesBothWays();
    void refusedScaleKeepsTheOldOne_data();
    void refusedScaleKeepsTheOldOne();
    void lineLandsWhereItBelongs();
    void widthTwoIsThickerThanWidthOne();
    void consecutiveSegmentsJoin();
    void clsClearsEverything();
    void psetDrawsTheForegroundColourAndMovesThePen();
    void nonFiniteCoordinatesAreRefused();
    void farAwayLinesAreClippedNotLost();
    void highDensityKeepsLogicalUnits();
    void imageHasEveryDevicePixel_data();
    void imageHasEveryDevicePixel();
    void pensAreWholeDevicePixels_data();
    void pensAreWholeDevicePixels();
    void dotsThatCannotShowAreLeftOut_data();
    void dotsThatCannotShowAreLeftOut();
};

Q_DECLARE_METATYPE(WaveSettings)
enum class Dots;
Q_DECLARE_METATYPE(Dots)

void TestPictureRenderer::startsBlackAndMeasuresInTwips()
{
    RasterPicture surface(Size);
    QCOMPARE(surface.image().size(), Size);
    QCOMPARE(countPixels(surface.image(), BlackPixel), Size.width() * Size.height());
    QCOMPARE(surface.toUnits({100, 100}), QPointF(1500, 1500));
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 0));
}

void TestPictureRenderer::scaleMapsEdgesBothWays()
{
    RasterPicture surface(Size);
    surface.Scale(0, 1.1, 10, -1.1);
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 1.1));
    QCOMPARE(surface.toUnits(QPointF(Size.width(), Size.height())), QPointF(10, -1.1));
    const QPointF middle = surface.toUnits({484.5, 208.5});
    QCOMPARE(middle.x(), 5.0);
    QVERIFY(std::fabs(middle.y()) < 1e-12);
    QCOMPARE(surface.scaleMap().toPixel(10, -1.1), QPointF(Size.width(), Size.height()));
    QCOMPARE(surface.scaleMap().toPixel(0, 1.1), QPointF(0, 0));
}

void TestPictureRenderer::refusedScaleKeepsTheOldOne_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero height") << 0.0 << 0.0;
    QTest::newRow("infinite top") << inf << -inf;
    QTest::newRow("height overflows") << 1e308 << -1e308;
    QTest::newRow("nan") << std::nan("") << 1.0;
}

void TestPictureRenderer::refusedScaleKeepsTheOldOne()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 0);
    surface.Line(10, 0, Red);
    const QImage before = surface.image().copy();

    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.Scale(0, top, 10, bottom));
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 2));
    QCOMPARE(surface.image(), before);
}

void TestPictureRenderer::lineLandsWhereItBelongs()
{
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 1);
    surface.Line(10, 1, Red); // a quarter of the height down: row 104.25
    const QImage &image = surface.image();
    QCOMPARE(rowsWith(image, 500, RedPixel), QList<int>{104});
    QCOMPARE(rowsWith(image, 0, RedPixel), QList<int>{104});
    QCOMPARE(countPixels(image, RedPixel), Size.width());
}

void TestPictureRenderer::widthTwoIsThickerThanWidthOne()
{
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 1);
    surface.Line(10, 1, Red);
    surface.DrawWidth(2);
    surface.PSet(0, -1);
    surface.Line(10, -1, Red);
    const QImage &image = surface.image();
    const QList<int> rows = rowsWith(image, 500, RedPixel);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], 104);
    QCOMPARE(rows[2] - rows[1], 1); // the wide line is two rows, next to each other
    QVERIFY(std::abs(rows[1] - 312) <= 1);
}

void TestPictureRenderer::consecutiveSegmentsJoin()
{
    for (int width : {1, 2}) {
        RasterPicture surface(QSize(100, 100));
        surface.Scale(0, 0, 100, 100);
        surface.DrawWidth(width);
        surface.PSet(10, 10);
        surface.Line(50, 10, Red);
        surface.Line(50, 60, Red);
        surface.Line(90, 20, Red);
        const QImage &image = surface.image();
        // Every pixel on the path between the corners is coloured.
        for (int x = 10; x <= 50; ++x)
            QVERIFY2(!rowsWith(image, x, RedPixel).isEmpty(), qPrintable(QString::number(x)));
        for (int y = 10; y <= 60; ++y) {
            bool found = false;
            for (int x = 48; x <= 52; ++x)
                found = found || image.pixel(x, y) == RedPixel;
            QVERIFY2(found, qPrintable(QString("width %1 row %2").arg(width).arg(y)));
        }
        QCOMPARE(penOf(surface), QPointF(90, 20));
    }
}

void TestPictureRenderer::clsClearsEverything()
{
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.DrawWidth(2);
    surface.PSet(0, 0);
    for (int i = 0; i <= 10; ++i)
        surface.Line(float(i), i % 2 ? 2.0f : -2.0f, Red);
    QVERIFY(countPixels(surface.image(), RedPixel) > 1000);
    surface.Cls();
    QCOMPARE(countPixels(surface.image(), BlackPixel), Size.width() * Size.height());
    QCOMPARE(penOf(surface), QPointF(0, 0));
}

void TestPictureRenderer::psetDrawsTheForegroundColourAndMovesThePen()
{
    RasterPicture surface(QSize(100, 100), 1.0, RGB(0, 0, 255));
    surface.Scale(0, 0, 100, 100);
    surface.PSet(40.5f, 20.5f);
    QCOMPARE(surface.image().pixel(40, 20), qRgb(0, 0, 255));
    QCOMPARE(countPixels(surface.image(), qRgb(0, 0, 255)), 1);
    QCOMPARE(penOf(surface), QPointF(40.5, 20.5));

    surface.DrawWidth(2);
    surface.PSet(70, 70);
    QCOMPARE(countPixels(surface.image(), qRgb(0, 0, 255)), 1 + 4);

    // A line right after PSet starts where the dot is.
    surface.DrawWidth(1);
    surface.PSet(10, 90);
    surface.Line(10, 95, Red);
    QCOMPARE(surface.image().pixel(10, 91), RedPixel);
}

void TestPictureRenderer::nonFiniteCoordinatesAreRefused()
{
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(1, 1);
    const float inf = std::numeric_limits<float>::infinity();
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.Line(2, inf, Red));
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.PSet(std::nanf(""), 0));
    QCOMPARE(penOf(surface), QPointF(1, 1));
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.DrawWidth(0));
    QCOMPARE(surface.drawWidth(), 1);
}

void TestPictureRenderer::farAwayLinesAreClippedNotLost()
{
    RasterPicture surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 0);
    surface.Line(10, 3e38f, Red); // steep, leaves through the top edge
    surface.PSet(0, -1);
    surface.Line(1e30f, -1, Red); // a horizontal line far past the right edge
    const QImage &image = surface.image();
    QCOMPARE(rowsWith(image, 0, RedPixel).size() > 100, true);
    QCOMPARE(rowsWith(image, 968, RedPixel), QList<int>{312});
}

void TestPictureRenderer::highDensityKeepsLogicalUnits()
{
    RasterPicture surface(QSize(100, 50), 2.0);
    QCOMPARE(surface.image().size(), QSize(200, 100));
    QCOMPARE(surface.image().devicePixelRatio(), 2.0);
    QCOMPARE(surface.toUnits({10, 10}), QPointF(150, 150));
    surface.Scale(0, 0, 100, 50);
    surface.PSet(0, 10);
    surface.Line(100, 10, Red);
    // One logical pixel is two device rows.
    QCOMPARE(rowsWith(surface.image(), 100, RedPixel), (QList<int>{20, 21}));
}

void TestPictureRenderer::imageHasEveryDevicePixel_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    // 969 x 417 logical pixels; halves round up, as the window's own size does.
    QTest::newRow("1.25") << 1.25 << QSize(1211, 521);
    QTest::newRow("1.5") << 1.5 << QSize(1454, 626);
    QTest::newRow("1.75") << 1.75 << QSize(1696, 730);
}

void TestPictureRenderer::imageHasEveryDevicePixel()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    RasterPicture surface(Size, ratio);
    QCOMPARE(surface.image().size(), size);
    QCOMPARE(surface.image().devicePixelRatio(), ratio);
    QCOMPARE(surface.toUnits({100, 100}), QPointF(1500, 1500));

    // The bottom-right logical pixel reaches the image's last device pixels.
    surface.Scale(0, 0, Size.width(), Size.height());
    surface.PSet(float(Size.width() - 1), float(Size.height() - 1));
    QCOMPARE(surface.image().pixel(size.width() - 1, size.height() - 1), qRgb(0, 0, 0));
    surface.PSet(float(Size.width()) - 0.5f, float(Size.height()) - 0.5f);
    QCOMPARE(countPixels(surface.image(), BlackPixel), size.width() * size.height());
}

void TestPictureRenderer::pensAreWholeDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("devicePixels");
    const auto row = [](qreal ratio, int width, int devicePixels) {
        QTest::addRow("width %d at %g", width, ratio) << ratio << width << devicePixels;
    };
    row(1, 1, 1);
    row(1, 2, 2);
    row(1.25, 1, 1);
    row(1.25, 2, 3);
    row(1.5, 1, 2);
    row(1.5, 2, 3);
    row(1.75, 1, 2);
    row(1.75, 2, 4);
    row(2, 1, 2);
    row(2, 2, 4);
}

// Horizontal and vertical lines and dots at many places within their logical
// pixels: each is the same whole number of device pixels wide, and lies on
// the device pixels of the logical pixel it belongs to.
void TestPictureRenderer::pensAreWholeDevicePixels()
{
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    QFETCH(int, devicePixels);
    constexpr int Lines = 24;
    RasterPicture surface(QSize(200, 200), ratio);
    surface.Scale(0, 0, 200, 200);
    surface.DrawWidth(width);
    const auto at = [](int i) {
        return 4.0f + 7.0f * float(i) + 0.13f * float(i % 8);
    };
    for (int i = 0; i < Lines; ++i) {
        surface.PSet(at(i), 190);
        surface.Line(at(i), 195, Red); // vertical, below the horizontal ones' ends
        surface.PSet(2, at(i));
        surface.Line(170, at(i), Red);
    }
    const QImage &image = surface.image();

    // The runs of red along one device column (or row), in order.
    const auto runs = [&](bool alongColumn, int at) {
        QList<std::pair<int, int>> found; // first pixel, length
        const int extent = alongColumn ? image.height() : image.width();
        for (int i = 0; i < extent; ++i) {
            const bool red = (alongColumn ? image.pixel(at, i) : image.pixel(i, at)) == RedPixel;
            if (red && (found.isEmpty() || found.last().first + found.last().second != i))
                found.append({i, 1});
            else if (red)
                ++found.last().second;
        }
        return found;
    };
    const int before = (width - 1) / 2;
    for (const bool alongColumn : {true, false}) {
        const int across = int((alongColumn ? 100 : 192) * ratio);
        const QList<std::pair<int, int>> found = runs(alongColumn, across);
        QCOMPARE(found.size(), Lines);
        for (int i = 0; i < Lines; ++i) {
            QCOMPARE(found[i].second, devicePixels);
            // Within a device pixel of where the logical pen's block falls.
            const double first = (std::floor(double(at(i))) - double(before)) * ratio;
            const double last = first + width * ratio;
            QVERIFY2(found[i].first >= std::floor(first) - 1 &&
                         found[i].first + found[i].second <= std::ceil(last) + 1,
                     qPrintable(QString("line %1 at device %2").arg(i).arg(found[i].first)));
        }
    }

    // A dot is a square of the same size.
    RasterPicture dots(QSize(50, 50), ratio, RGB(255, 0, 0));
    dots.Scale(0, 0, 50, 50);
    dots.DrawWidth(width);
    for (int i = 0; i < 5; ++i)
        dots.PSet(5.0f + 9.3f * float(i), 5.0f + 9.6f * float(i));
    QCOMPARE(countPixels(dots.image(), RedPixel), 5 * devicePixels * devicePixels);

    // A one-device-pixel pen draws a diagonal with one pixel to a row, not a
    // wider pen's staircase.
    if (devicePixels == 1) {
        RasterPicture diagonal(QSize(100, 100), ratio);
        diagonal.Scale(0, 0, 100, 100);
        diagonal.PSet(10, 10);
        diagonal.Line(90, 90, Red);
        const QImage &picture = diagonal.image();
        for (int y = int(12 * ratio); y < int(88 * ratio); ++y) {
            int n = 0;
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixel(x, y) == RedPixel;
            QVERIFY2(n == 1, qPrintable(QString("row %1: %2").arg(y).arg(n)));
        }
    }
}

// Where the dots of a plot end up, told by drawing them in blue.
enum class Dots
{
    PaintedOver, // blue or black, the picture is the same
    OnNothing,   // a blue dot shows, a black one is black on black
    Shows        // the dot left standing shows in either colour
};

void TestPictureRenderer::dotsThatCannotShowAreLeftOut_data()
{
    QTest::addColumn<WaveSettings>("settings");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("kept");
    QTest::addColumn<Dots>("dots");
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(ratio);
        // Each series' first stroke starts where its dot went. Wave 2's turns
        // at once to a slope, which a pen wider than a device pixel does not
        // cover; the sum's wider pen covers that dot later, and the rule
        // does not look that far.
        QTest::newRow("defaults" + at)
            << WaveSettings{} << ratio << (ratio == 1.0 ? 0 : 1) << Dots::PaintedOver;
        QTest::newRow("first line refused" + at)
            << WaveSettings::of("1", "1e39", "1", "1", "0.5", 1, 0) << ratio << 0
            << Dots::OnNothing;
        // The sum's dot lands on the two waves and nothing paints over it.
        QTest::newRow("sum refused after its dot" + at)
            << WaveSettings::of("0", "3e38", "0", "3e38", "0", 1, 1) << ratio << 1 << Dots::Shows;
    }
}

// The dots left out are exactly those that change no pixel.
void TestPictureRenderer::dotsThatCannotShowAreLeftOut()
{
    QFETCH(WaveSettings, settings);
    QFETCH(qreal, ratio);
    QFETCH(int, kept);
    QFETCH(Dots, dots);
    RasterPicture black(Size, ratio);
    RasterPicture blue(Size, ratio, RGB(0, 0, 255));
    for (RasterPicture *surface : {&black, &blue}) {
        try {
            Module1::PlotWaves(settings, *surface);
        } catch (const PlotError &) {
        }
    }
    const auto items = paintItems(black.displayList(), QSizeF(Size), ratio);
    const auto isDot = [](const PaintItem &item) {
        return std::holds_alternative<PaintDot>(item);
    };
    QCOMPARE(int(std::count_if(items.begin(), items.end(), isDot)), kept);

    const QImage image = black.image();
    const QImage withBlue = blue.image();
    const QPoint origin = PixelGrid::dot(black.scaleMap().toPixel(0, 0), 1, ratio).topLeft();
    switch (dots) {
    case Dots::PaintedOver:
        QCOMPARE(withBlue, image);
        break;
    case Dots::OnNothing:
        QCOMPARE(image.pixel(origin), qRgb(0, 0, 0));
        QCOMPARE(withBlue.pixel(origin), qRgb(0, 0, 255));
        break;
    case Dots::Shows: {
        const auto dot = std::get<PaintDot>(*std::find_if(items.begin(), items.end(), isDot));
        QCOMPARE(image.pixel(dot.block.topLeft()), qRgb(0, 0, 0));
        QCOMPARE(withBlue.pixel(dot.block.topLeft()), qRgb(0, 0, 255));
        break;
    }
    }
}

QTEST_GUILESS_MAIN(TestPictureRenderer)
#include "tst_picturerenderer.moc"
