// The picture drawn over a span of its time: the samples' lines where the
// span's mapping puts them, a dot on each sample once they lie apart, the
// true curve over the span's own columns, and the markers in the span.
#include "formlayout.h"
#include "module1.h"
#include "picturelayers.h"
#include "picturerenderer.h"
#include "pixelgrid.h"
#include "rasterpicture.h"
#include "timespan.h"
#include "truecurve.h"
#include "wavesettings.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr QSize Size = FormLayout::plotSize();
const QRgb Black = qRgb(0, 0, 0);

QImage drawn(const PlotSurface &surface, qreal ratio, const TimeSpan &span,
             const PictureLayers &layers = {})
{
    return PictureRenderer::image(surface.displayList(), Size, ratio, layers, span);
}

// Wave 1 alone, 1 Hz at the defaults: its samples every 0.05 s.
void plotWave1(PlotSurface &surface, const char *frequency = "1")
{
    Module1::PlotWaves(WaveSettings::of(frequency, "1", "1", "1", "0", 1, 0), surface);
}

} // namespace

class TestZoomedPicture : public QObject
{
    Q_OBJECT

private slots:
    void samplesLieWhereTheSpanPutsThem_data();
    void samplesLieWhereTheSpanPutsThem();
    void sampleDotsOnceApart();
    void trueCurveOverTheSpan_data();
    void trueCurveOverTheSpan();
    void markersInTheSpan();
};

void TestZoomedPicture::samplesLieWhereTheSpanPutsThem_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("the whole 10 s") << 0.0 << 10.0 << qreal(1);
    QTest::newRow("the first second, ratio 2") << 0.0 << 1.0 << qreal(2);
    QTest::newRow("half a second about 4.9 s, ratio 1.5") << 4.65 << 0.5 << qreal(1.5);
    QTest::newRow("10 ms across the sample at 5 s") << 4.995 << 0.01 << qreal(1);
    QTest::newRow("1 us at 5 s, ratio 2") << 4.9999995 << 1e-6 << qreal(2);
}

// Down every device column, the wave is lit within a pen and a dot of the
// rows the line between the samples takes about the column, and nowhere
// else.
void TestZoomedPicture::samplesLieWhereTheSpanPutsThem()
{
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(qreal, ratio);
    RasterPicture surface(Size, ratio);
    plotWave1(surface);
    const TimeSpan span(start, width);
    const QImage image = drawn(surface, ratio, span);
    const ScaleMap shown = shownScale(surface.displayList(), span);
    const auto values = *surface.displayList().values();
    const TrueCurve::Wave wave = TrueCurve::wave1Of(values);
    const int reach = int(std::ceil(2 * ratio));
    // Past the last sample, at 9.95 s, nothing is drawn.
    // (Compared in double: zoomed in early, 9.95 s lies far beyond any int.)
    const int last =
        int(std::min<double>(image.width(), std::floor(shown.toPixel(9.95, 0).x() * ratio)));
    const auto lineAt = [&](double t) {
        const double before = std::floor(t / Module1::Step) * Module1::Step;
        const double after = before + Module1::Step;
        return wave.at(before) + (wave.at(after) - wave.at(before)) * (t - before) / Module1::Step;
    };
    const auto rowOf = [&](double y) {
        return int(std::floor(shown.toPixel(0, y).y() * ratio));
    };
    for (int x = 0; x < last; ++x) {
        // A column either side too, for a steep line's rows are those whose
        // centres it crosses to the nearest column; and the half of a
        // sample's dot, three pixels wide.
        const double margin = 1 + 1.5 * ratio;
        const double from = shown.toUnits(QPointF((x - margin) / ratio, 0)).x();
        const double to = shown.toUnits(QPointF((x + 1 + margin) / ratio, 0)).x();
        // The first line rises from the pen's start at the origin.
        if (from < Module1::Step)
            continue;
        int top = std::min(rowOf(lineAt(from)), rowOf(lineAt(to)));
        int bottom = std::max(rowOf(lineAt(from)), rowOf(lineAt(to)));
        const double sample = std::ceil(from / Module1::Step) * Module1::Step;
        if (sample < to) {
            top = std::min(top, rowOf(wave.at(sample)));
            bottom = std::max(bottom, rowOf(wave.at(sample)));
        }
        bool near = false;
        for (int r = 0; r < image.height(); ++r) {
            const bool lit = image.pixel(x, r) != Black;
            if (r >= top - reach && r <= bottom + reach)
                near = near || lit;
            else
                QVERIFY2(!lit, qPrintable(QStringLiteral("column %1, row %2 outside %3 to %4")
                                              .arg(x)
                                              .arg(r)
                                              .arg(top)
                                              .arg(bottom)));
        }
        QVERIFY2(near, qPrintable(
                           QStringLiteral("column %1, rows %2 to %3").arg(x).arg(top).arg(bottom)));
    }
}

// At the whole span the samples, 4.8 pixels apart, have no dots, nor at 7 s
// (6.9 pixels); a second across the plot area puts them 48 pixels apart,
// each with its dot.
void TestZoomedPicture::sampleDotsOnceApart()
{
    RasterPicture surface(Size);
    plotWave1(surface);
    const auto dots = [&](const TimeSpan &span) {
        int count = 0;
        for (const PaintItem &item : layeredItems(surface.displayList(), QSizeF(Size), 1, {}, span))
            count += std::holds_alternative<PaintDot>(item);
        return count;
    };
    QCOMPARE(dots(TimeSpan()), 0);
    QCOMPARE(dots(TimeSpan(0.3, 7.0)), 0);
    // 1.025 s to 2.025 s: the samples from 1.05 to 2 s.
    QCOMPARE(dots(TimeSpan(1.025, 1.0)), 20);
}

void TestZoomedPicture::trueCurveOverTheSpan_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("10 ms of 440 Hz") << 0.25 << 0.01 << qreal(1);
    QTest::newRow("10 ms of 440 Hz, ratio 2") << 0.25 << 0.01 << qreal(2);
    QTest::newRow("1 us near 5 s") << 4.9999995 << 1e-6 << qreal(1);
}

// Wave 1's pixels with the true curve are, column by column, the rows of
// its range over that column of the span under the pen's block, and no
// others.
void TestZoomedPicture::trueCurveOverTheSpan()
{
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(qreal, ratio);
    RasterPicture surface(Size, ratio);
    plotWave1(surface, "440");
    const TimeSpan span(start, width);
    const QImage image = drawn(surface, ratio, span, {.trueCurve = true});
    const auto columns = TrueCurve::Columns::across(span.start(), span.end(), Size.width(), ratio);
    const auto ranges =
        TrueCurve::waveColumns(TrueCurve::wave1Of(*surface.displayList().values()), columns);
    const ScaleMap &map = surface.displayList().scale();
    const int pen = PixelGrid::devicePenWidth(1, ratio);
    const int before = (pen - 1) / 2;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            bool under = false;
            for (int c = std::max(0, x + before - pen + 1); c <= x + before; ++c) {
                const TrueCurve::Range r = ranges[std::size_t(c)];
                const int top = int(std::floor(map.toPixel(0, r.high).y() * ratio)) - before;
                const int bottom = int(std::floor(map.toPixel(0, r.low).y() * ratio)) - before;
                under = under || (y >= top && y <= bottom + pen - 1);
            }
            QVERIFY2((image.pixel(x, y) != Black) == under,
                     qPrintable(QStringLiteral("column %1, row %2").arg(x).arg(y)));
        }
    }
}

// A marker lies in the device column its time falls in across the span; one
// outside the span is not drawn.
void TestZoomedPicture::markersInTheSpan()
{
    RasterPicture surface(Size);
    plotWave1(surface, "0");
    const TimeSpan span(5.0, 0.01);
    const std::vector<Marker> inside{{'A', 5.0025}};
    const std::vector<Marker> outside{{'A', 4.0}};
    const auto columnsOf = [&](const std::vector<Marker> &markers) {
        QList<int> columns;
        for (const PaintItem &item :
             markerItems(surface.displayList(), QSizeF(Size), 1, markers, span))
            if (const auto *dot = std::get_if<PaintDot>(&item);
                dot && dot->block.height() == Size.height())
                columns << dot->block.left();
        return columns;
    };
    QCOMPARE(columnsOf(inside), QList<int>{int(std::floor(0.25 * Size.width()))});
    QVERIFY(columnsOf(outside).isEmpty());
    QVERIFY(markerItems(surface.displayList(), QSizeF(Size), 1, outside, span).empty());
}

QTEST_MAIN(TestZoomedPicture)
#include "tst_zoomedpicture.moc"
