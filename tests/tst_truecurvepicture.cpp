// The true curve and the envelope as the one renderer draws them, and as
// the SVG and the CSV write them, against the picture of the samples.
#include "csvwriter.h"
#include "exportformat.h"
#include "formlayout.h"
#include "missing.h"
#include "module1.h"
#include "picturelayers.h"
#include "picturerenderer.h"
#include "pixelgrid.h"
#include "ploterror.h"
#include "rasterpicture.h"
#include "screenstyle.h"
#include "svgwriter.h"
#include "truecurve.h"
#include "wavesettings.h"

#include <QBitArray>
#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <charconv>
#include <cmath>

namespace {

constexpr QSize Size = FormLayout::plotSize();
const PictureLayers TrueCurveOnly{.trueCurve = true};
const PictureLayers EnvelopeOnly{.envelope = true};
const PictureLayers Both{.trueCurve = true, .envelope = true};

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Azure = qRgb(redOf(ScreenStyle::EnvelopeColour), greenOf(ScreenStyle::EnvelopeColour),
                        blueOf(ScreenStyle::EnvelopeColour));

bool lit(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != Black;
}

// For each pixel, whether a lit pixel of the image is within `reach`
// pixels of it, across and down alike.
QList<QBitArray> nearLit(const QImage &image, int reach)
{
    const int w = image.width();
    const int h = image.height();
    QList<QBitArray> across(h, QBitArray(w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (lit(image, x, y))
                for (int dx = std::max(0, x - reach); dx <= std::min(w - 1, x + reach); ++dx)
                    across[y].setBit(dx);
    QList<QBitArray> near(h, QBitArray(w));
    for (int y = 0; y < h; ++y)
        for (int dy = std::max(0, y - reach); dy <= std::min(h - 1, y + reach); ++dy)
            near[dy] |= across[y];
    return near;
}

// The lit pixels of `a`, in device columns from `from` to `to`, that are
// further than `reach` from every lit pixel of `b`.
int litFarFrom(const QImage &a, const QImage &b, int reach, int from, int to)
{
    const QList<QBitArray> near = nearLit(b, reach);
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = std::max(0, from); x <= std::min(a.width() - 1, to); ++x)
            far += lit(a, x, y) && !near[y].testBit(x);
    return far;
}

QImage drawn(const PlotSurface &surface, qreal ratio, const PictureLayers &layers = {})
{
    return PictureRenderer::image(surface.displayList(), Size, ratio, layers);
}

// The device row a value falls in on the picture's scale.
int rowOf(const PlotSurface &surface, double value, qreal ratio)
{
    return int(std::floor(surface.displayList().scale().toPixel(0.0, value).y() * ratio));
}

std::optional<double> readDouble(QByteArrayView cell)
{
    double value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

} // namespace

Q_DECLARE_METATYPE(WaveSettings)
Q_DECLARE_METATYPE(PictureLayers)

class TestTrueCurvePicture : public QObject
{
    Q_OBJECT

private slots:
    void defaultsDifferOnlyWhereTheSamplesLie_data();
    void defaultsDifferOnlyWhereTheSamplesLie();
    void fastWaveFillsItsBand();
    void steadyWaveIsItsSamples();
    void noWholePlotKeepsTheSamples_data();
    void noWholePlotKeepsTheSamples();
    void envelopeIsDashedOnItsRows();
    void svgLightsTheImagesPixels();
    void csvHasTheColumns_data();
    void csvHasTheColumns();
};

void TestTrueCurvePicture::defaultsDifferOnlyWhereTheSamplesLie_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 1.5") << qreal(1.5);
    QTest::newRow("ratio 2") << qreal(2);
}

// At 1 Hz the samples are honest but coarse: the true curve passes through
// every one of them, and leaves the lines between them only by the little
// the chords cut off their arcs (under two pixels at the defaults), so the
// pictures differ near the curves and nowhere else. What the samples do not
// show at all is left out: the pen's start at the origin, from which each
// series' first line rises, and the time after the last sample, at 9.95 s.
void TestTrueCurvePicture::defaultsDifferOnlyWhereTheSamplesLie()
{
    QFETCH(qreal, ratio);
    RasterPicture surface(Size, ratio);
    Module1::PlotWaves(WaveSettings{}, surface);
    const QImage samples = drawn(surface, ratio);
    const QImage curve = drawn(surface, ratio, TrueCurveOnly);
    QVERIFY(samples != curve);

    const ScaleMap &map = surface.displayList().scale();
    for (const DrawOperation &op : surface.displayList().operations()) {
        if (op.kind != DrawOperation::Kind::Line)
            continue;
        const QPointF p = map.toPixel(op.x, op.y) * ratio;
        QVERIFY2(lit(curve, int(std::floor(p.x())), int(std::floor(p.y()))),
                 qPrintable(QStringLiteral("(%1, %2)").arg(op.x).arg(op.y)));
    }

    const int reach = int(std::ceil(2 * ratio));
    const int lastSample = int(std::floor(map.toPixel(9.95, 0).x() * ratio));
    QCOMPARE(litFarFrom(curve, samples, reach, 0, lastSample - 1), 0);
    QCOMPARE(litFarFrom(samples, curve, reach, int(std::ceil(2 * ratio)), samples.width()), 0);
}

// 21 Hz: the samples draw a wave of 1 Hz; the true curve swings from top to
// bottom every 1/21 s, which at this width is every 4.6 pixels.
void TestTrueCurvePicture::fastWaveFillsItsBand()
{
    RasterPicture surface(Size);
    Module1::PlotWaves(WaveSettings::of("21", "1", "1", "1", "0", 1, 0), surface);
    const int top = rowOf(surface, 1.0, 1);
    const int bottom = rowOf(surface, -1.0, 1);
    const auto swings = [&](const QImage &image) {
        int windows = 0;
        for (int x = 0; x + 5 <= image.width(); x += 5) {
            bool high = false;
            bool low = false;
            for (int dx = 0; dx < 5; ++dx) {
                high = high || image.pixel(x + dx, top) == Red;
                low = low || image.pixel(x + dx, bottom) == Red;
            }
            windows += high && low;
        }
        return windows;
    };
    QCOMPARE(swings(drawn(surface, 1, TrueCurveOnly)), Size.width() / 5);
    QVERIFY(swings(drawn(surface, 1)) < 10);
}

// A wave of 0 Hz is its samples: one line, the same pixels, where the
// samples reach.
void TestTrueCurvePicture::steadyWaveIsItsSamples()
{
    RasterPicture surface(Size);
    Module1::PlotWaves(WaveSettings::of("0", "1", "1", "1", "0", 1, 0), surface);
    const int lastSample = int(std::floor(surface.displayList().scale().toPixel(9.95, 0).x()));
    const QRect sampled(1, 0, lastSample, Size.height());
    QCOMPARE(drawn(surface, 1, TrueCurveOnly).copy(sampled), drawn(surface, 1).copy(sampled));
}

void TestTrueCurvePicture::noWholePlotKeepsTheSamples_data()
{
    QTest::addColumn<WaveSettings>("settings");
    QTest::addColumn<bool>("plot");
    QTest::newRow("never plotted") << WaveSettings{} << false;
    QTest::newRow("neither wave") << WaveSettings::of("1", "1", "1", "1", "0", 0, 0) << true;
    // Wave 1 is drawn whole, wave 2 stops where its angle overflows.
    QTest::newRow("refused part way")
        << WaveSettings::of("1", "1", "1e307", "1", "0", 1, 1) << true;
}

void TestTrueCurvePicture::noWholePlotKeepsTheSamples()
{
    QFETCH(WaveSettings, settings);
    QFETCH(bool, plot);
    RasterPicture surface(Size);
    if (plot) {
        try {
            Module1::PlotWaves(settings, surface);
        } catch (const PlotError &) {
        }
    }
    QVERIFY(!wholePlotOf(surface.displayList()));
    QCOMPARE(drawn(surface, 2, Both), drawn(surface, 2));
}

// Thin dashes (5 pixels of each 8) on the envelope's own rows, over the
// samples, above and below; and with one wave no envelope at all.
void TestTrueCurvePicture::envelopeIsDashedOnItsRows()
{
    RasterPicture surface(Size);
    Module1::PlotWaves(WaveSettings::of("440", "1", "442", "1", "0", 1, 1), surface);
    const QImage image = drawn(surface, 1, EnvelopeOnly);
    const auto columns = TrueCurve::Columns::across(Module1::LastX, Size.width(), 1);
    const PlotValues values = *surface.displayList().values();
    const auto envelope =
        TrueCurve::envelopeColumns(TrueCurve::wave1Of(values), TrueCurve::wave2Of(values), columns);
    for (int x = 0; x < image.width(); ++x) {
        const bool dash = std::fmod(x + 0.5, 8.0) < 5.0;
        const TrueCurve::Range r = envelope[std::size_t(x)];
        const int upperTop = rowOf(surface, r.high, 1);
        const int upperBottom = rowOf(surface, r.low, 1);
        const int lowerTop = rowOf(surface, -r.low, 1);
        const int lowerBottom = rowOf(surface, -r.high, 1);
        for (int y = 0; y < image.height(); ++y) {
            const bool onRows =
                (y >= upperTop && y <= upperBottom) || (y >= lowerTop && y <= lowerBottom);
            QCOMPARE(image.pixel(x, y) == Azure, dash && onRows);
        }
    }

    RasterPicture one(Size);
    Module1::PlotWaves(WaveSettings::of("440", "1", "442", "1", "0", 1, 0), one);
    QCOMPARE(drawn(one, 1, EnvelopeOnly), drawn(one, 1));
}

// Rendered by another program, the SVG's rectangles light the image's
// pixels, one for one.
void TestTrueCurvePicture::svgLightsTheImagesPixels()
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty())
        WAVE_SKIP_MISSING(
            "rsvg-convert is not installed (librsvg2-bin): the rendering is not compared");
    RasterPicture surface(Size);
    Module1::PlotWaves(WaveSettings::of("21", "1", "22", "0.5", "0.3", 1, 1), surface);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QVERIFY(SvgWriter::write({surface.displayList(), Size, 1.0, Both}, svg));

    QProcess render;
    render.start(rsvg, {});
    render.write(svg.data());
    render.closeWriteChannel();
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    QImage rendered;
    QVERIFY(rendered.loadFromData(render.readAllStandardOutput(), "png"));
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32), drawn(surface, 1, Both));
}

void TestTrueCurvePicture::csvHasTheColumns_data()
{
    QTest::addColumn<WaveSettings>("settings");
    QTest::addColumn<PictureLayers>("layers");
    QTest::addColumn<QByteArray>("header");

    const QByteArray samples = "x,wave 1,wave 2,sum";
    const QByteArray span = "t_start (s),t_end (s)";
    const QByteArray curve = ",wave 1 min,wave 1 max,wave 2 min,wave 2 max,sum min,sum max";
    const QByteArray envelope = ",envelope min,envelope max";
    QTest::newRow("both layers") << WaveSettings{} << Both << span + curve + envelope;
    QTest::newRow("the true curve, wave 2 off")
        << WaveSettings::of("21", "1", "1", "1", "0.5", 1, 0) << TrueCurveOnly << span + curve;
    QTest::newRow("the envelope") << WaveSettings::of("440", "1", "442", "1", "0", 1, 1)
                                  << EnvelopeOnly << span + envelope;
    QTest::newRow("refused part way")
        << WaveSettings::of("1", "1", "1e307", "1", "0", 1, 1) << Both << samples;
}

// A table of its own: a row for each of the plot's 969 columns after the
// header, its span of time and each series' range, as the doubles computed;
// a series not plotted empty throughout. A plot refused part way keeps its
// samples' table.
void TestTrueCurvePicture::csvHasTheColumns()
{
    QFETCH(WaveSettings, settings);
    QFETCH(PictureLayers, layers);
    QFETCH(QByteArray, header);
    PlotSurface surface{QSizeF(Size)};
    try {
        Module1::PlotWaves(settings, surface);
    } catch (const PlotError &) {
    }
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(CsvWriter::write(surface.displayList(), csv, layers));
    QList<QByteArray> rows = csv.data().split('\n');
    QCOMPARE(rows.takeLast(), QByteArray());
    QCOMPARE(rows.takeFirst(), header);
    const auto curves = trueCurvesOf(surface.displayList(), QSizeF(Size), 1, layers);
    if (!curves) {
        QVERIFY(rows.size() <= Module1::SeriesLines);
        return;
    }
    QCOMPARE(rows.size(), Size.width());
    // The spans meet and reach the plot's end.
    QCOMPARE(rows.first().split(',').first(), QByteArray("0"));
    QCOMPARE(rows.last().split(',')[1], QByteArray("10"));

    const auto columns = TrueCurve::Columns::across(Module1::LastX, Size.width(), 1);
    std::vector<const std::vector<TrueCurve::Range> *> series;
    if (layers.trueCurve)
        series = {&curves->wave1, &curves->wave2, &curves->sum};
    if (layers.envelope)
        series.push_back(&curves->envelope);
    for (int row = 0; row < rows.size(); ++row) {
        const QList<QByteArray> cells = rows[row].split(',');
        QCOMPARE(cells.size(), 2 + 2 * int(series.size()));
        QCOMPARE(readDouble(cells[0]), std::optional(columns.from(row)));
        QCOMPARE(readDouble(cells[1]), std::optional(columns.to(row)));
        for (std::size_t s = 0; s < series.size(); ++s) {
            const auto &ranges = *series[s];
            const QByteArray &low = cells[2 + 2 * qsizetype(s)];
            const QByteArray &high = cells[3 + 2 * qsizetype(s)];
            if (ranges.empty()) {
                QVERIFY(low.isEmpty() && high.isEmpty());
                continue;
            }
            QCOMPARE(readDouble(low), std::optional(ranges[std::size_t(row)].low));
            QCOMPARE(readDouble(high), std::optional(ranges[std::size_t(row)].high));
        }
    }
}

QTEST_GUILESS_MAIN(TestTrueCurvePicture)
#include "tst_truecurvepicture.moc"
