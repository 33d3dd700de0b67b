/*
 * Drives a RasterSurface through its drawing calls and checks the pixels, units and pen position
 * that result. Each test builds its own surface, so no state passes from one to the next. The
 * usual path is Scale to choose the units, PSet to place the pen, then Line, which starts at the
 * pen and leaves it at its end point, so the order of the calls matters. Two helpers read the
 * image back by exact colour, so a blended edge pixel would not be counted.
 */
#include "formlayout.h"
#include "rastersurface.h"
#include "surfaceerror.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A ColorWord holds red in its low byte, whereas a QRgb holds it in bits 16 to 23. Lines are
// therefore drawn with Red but looked for as RedPixel.
constexpr ColorWord Red = 0x000000FF;
constexpr QSize Size = FormLayout::plotSize();

// The rows of one image column that hold the colour.
QList<int> rowsWith(const QImage &image, int column, QRgb colour)
{
    // Filled from the top row down, so callers can rely on ascending order when they index the
    // result. Rows and columns are device pixels, which differ from logical ones at a pixel ratio
    // other than 1.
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

const QRgb RedPixel = qRgb(255, 0, 0);
const QRgb BlackPixel = qRgb(0, 0, 0);

} // namespace

class TestRasterSurface : public QObject
{
    Q_OBJECT

private slots:
    void startsBlackAndMeasuresInTwips();
    void scaleMapsEdgesBothWays();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row.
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
};

void TestRasterSurface::startsBlackAndMeasuresInTwips()
{
    RasterSurface surface(Size);
    QCOMPARE(surface.image().size(), Size);
    QCOMPARE(countPixels(surface.image(), BlackPixel), Size.width() * Size.height());
    // Before any Scale call a pixel is 15 units: 100 * 15 = 1500.
    QCOMPARE(surface.toUnits({100, 100}), QPointF(1500, 1500));
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 0));
}

void TestRasterSurface::scaleMapsEdgesBothWays()
{
    RasterSurface surface(Size);
    surface.Scale(0, 1.1, 10, -1.1);
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 1.1));
    QCOMPARE(surface.toUnits(QPointF(Size.width(), Size.height())), QPointF(10, -1.1));
    const QPointF middle = surface.toUnits({484.5, 208.5});
    QCOMPARE(middle.x(), 5.0);
    // QCOMPARE's tolerance for doubles is relative and so useless near zero; rounding in 1.1 - 2.2
    // / 2 needs an absolute bound.
    QVERIFY(std::fabs(middle.y()) < 1e-12);
    QCOMPARE(surface.scaleMap().toPixel(10, -1.1), QPointF(Size.width(), Size.height()));
    QCOMPARE(surface.scaleMap().toPixel(0, 1.1), QPointF(0, 0));
}

void TestRasterSurface::refusedScaleKeepsTheOldOne_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero height") << 0.0 << 0.0;
    QTest::newRow("infinite top") << inf << -inf;
    // Both edges are finite, but their difference, 2e308, exceeds the largest double, about
    // 1.8e308.
    QTest::newRow("height overflows") << 1e308 << -1e308;
    QTest::newRow("nan") << std::nan("") << 1.0;
}

void TestRasterSurface::refusedScaleKeepsTheOldOne()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 0);
    surface.Line(10, 0, Red);
    // A deep copy, so the later comparison is against the pixels as they were before the refused
    // call.
    const QImage before = surface.image().copy();

    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.Scale(0, top, 10, bottom));
    QCOMPARE(surface.toUnits({0, 0}), QPointF(0, 2));
    QCOMPARE(surface.image(), before);
}

void TestRasterSurface::lineLandsWhereItBelongs()
{
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 1);
    surface.Line(10, 1, Red); // a quarter of the height down: row 104.25
    const QImage &image = surface.image();
    QCOMPARE(rowsWith(image, 500, RedPixel), QList<int>{104});
    QCOMPARE(rowsWith(image, 0, RedPixel), QList<int>{104});
    // One red pixel per column: the line spans the full width, and nowhere is it two rows thick.
    QCOMPARE(countPixels(image, RedPixel), Size.width());
}

void TestRasterSurface::widthTwoIsThickerThanWidthOne()
{
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 1);
    surface.Line(10, 1, Red);
    surface.DrawWidth(2);
    surface.PSet(0, -1);
    surface.Line(10, -1, Red);
    const QImage &image = surface.image();
    // The thin line comes first, at row 104. The wide one is centred on (2 + 1) / 4 of the height,
    // 312.75 of 417, so its upper row may round to either side of 312.
    const QList<int> rows = rowsWith(image, 500, RedPixel);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], 104);
    QCOMPARE(rows[2] - rows[1], 1); // the wide line is two rows, next to each other
    QVERIFY(std::abs(rows[1] - 312) <= 1);
}

void TestRasterSurface::consecutiveSegmentsJoin()
{
    for (int width : {1, 2}) {
        RasterSurface surface(QSize(100, 100));
        // Makes one unit one pixel, with y growing downwards, so the coordinates below can be read
        // as columns and rows.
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
            // Searches two columns either side of 50, as the exact column depends on rounding and
            // on the pen width. Only a gap in the row fails.
            for (int x = 48; x <= 52; ++x)
                found = found || image.pixel(x, y) == RedPixel;
            QVERIFY2(found, qPrintable(QString("width %1 row %2").arg(width).arg(y)));
        }
        QCOMPARE(surface.penPosition(), QPointF(90, 20));
    }
}

void TestRasterSurface::clsClearsEverything()
{
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.DrawWidth(2);
    surface.PSet(0, 0);
    // A zigzag between the bottom and top edges that ends at (10, -2), so the pen at (0, 0) after
    // Cls shows that Cls moved it.
    for (int i = 0; i <= 10; ++i)
        surface.Line(float(i), i % 2 ? 2.0f : -2.0f, Red);
    QVERIFY(countPixels(surface.image(), RedPixel) > 1000);
    surface.Cls();
    QCOMPARE(countPixels(surface.image(), BlackPixel), Size.width() * Size.height());
    QCOMPARE(surface.penPosition(), QPointF(0, 0));
}

void TestRasterSurface::psetDrawsTheForegroundColourAndMovesThePen()
{
    RasterSurface surface(QSize(100, 100), 1.0, RGB(0, 0, 255));
    surface.Scale(0, 0, 100, 100);
    // The centre of pixel (40, 20). Both halves are exact in a float, so the pen position compares
    // equal.
    surface.PSet(40.5f, 20.5f);
    QCOMPARE(surface.image().pixel(40, 20), qRgb(0, 0, 255));
    QCOMPARE(countPixels(surface.image(), qRgb(0, 0, 255)), 1);
    QCOMPARE(surface.penPosition(), QPointF(40.5, 20.5));

    surface.DrawWidth(2);
    surface.PSet(70, 70);
    // The earlier single dot plus a two by two dot.
    QCOMPARE(countPixels(surface.image(), qRgb(0, 0, 255)), 1 + 4);

    // A line right after PSet starts where the dot is.
    surface.DrawWidth(1);
    surface.PSet(10, 90);
    surface.Line(10, 95, Red);
    QCOMPARE(surface.image().pixel(10, 91), RedPixel);
}

void TestRasterSurface::nonFiniteCoordinatesAreRefused()
{
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(1, 1);
    const float inf = std::numeric_limits<float>::infinity();
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.Line(2, inf, Red));
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.PSet(std::nanf(""), 0));
    // Neither refused call moved the pen, although each was given one finite coordinate.
    QCOMPARE(surface.penPosition(), QPointF(1, 1));
    QVERIFY_THROWS_EXCEPTION(SurfaceError, surface.DrawWidth(0));
    QCOMPARE(surface.drawWidth(), 1);
}

void TestRasterSurface::farAwayLinesAreClippedNotLost()
{
    RasterSurface surface(Size);
    surface.Scale(0, 2, 10, -2);
    surface.PSet(0, 0);
    // The line reaches the top edge at x of about 7e-38, so it stays in column 0 and covers
    // roughly the upper half of the rows, some 208. It cannot add red to column 968, checked
    // below.
    surface.Line(10, 3e38f, Red); // steep, leaves through the top edge
    surface.PSet(0, -1);
    surface.Line(1e30f, -1, Red); // a horizontal line far past the right edge
    const QImage &image = surface.image();
    QCOMPARE(rowsWith(image, 0, RedPixel).size() > 100, true);
    QCOMPARE(rowsWith(image, 968, RedPixel), QList<int>{312});
}

void TestRasterSurface::highDensityKeepsLogicalUnits()
{
    RasterSurface surface(QSize(100, 50), 2.0);
    QCOMPARE(surface.image().size(), QSize(200, 100));
    QCOMPARE(surface.image().devicePixelRatio(), 2.0);
    QCOMPARE(surface.toUnits({10, 10}), QPointF(150, 150));
    surface.Scale(0, 0, 100, 50);
    surface.PSet(0, 10);
    surface.Line(100, 10, Red);
    // One logical pixel is two device rows.
    QCOMPARE(rowsWith(surface.image(), 100, RedPixel), (QList<int>{20, 21}));
}

QTEST_GUILESS_MAIN(TestRasterSurface)
#include "tst_rastersurface.moc"
