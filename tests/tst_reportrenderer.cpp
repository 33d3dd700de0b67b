// The report style, measured from its renderings: where its labels land,
// the colours it uses as colour-blind readers see them, its line styles in
// grey, and that its curves are the picture's own samples.
#include "displaylist.h"
#include "formlayout.h"
#include "module1.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "reportrenderer.h"
#include "wavesettings.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace {

using Settings = std::array<const char *, 5>; // f1, A1, f2, A2, phase

std::unique_ptr<PlotSurface> plotted(const Settings &texts, bool wave1 = true, bool wave2 = true)
{
    auto surface = std::make_unique<PlotSurface>(QSizeF(FormLayout::plotSize()));
    WaveSettings settings;
    for (std::size_t i = 0; i < texts.size(); ++i)
        settings.texts[i] = texts[i];
    settings.values = {wave1 ? 1 : 0, wave2 ? 1 : 0};
    try {
        Module1::PlotWaves(settings, *surface);
    } catch (const PlotError &) {
        // Refused part way: the picture holds what was drawn.
    }
    return surface;
}

// --- Colour as colour-blind readers see it ------------------------------------

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Machado, Oliveira and Fernandes, "A physiologically-based model for
// simulation of color vision deficiency", IEEE TVCG 15(6), 2009: the
// matrices for severity 1.0, on linear RGB.
const std::map<QString, Matrix> Simulations{
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// sRGB (0 to 1, linear) to CIELAB under D65.
Vector lab(const Vector &rgb)
{
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Vector seen(ColorWord colour, const Matrix &m)
{
    const Vector rgb{toLinear(redOf(colour) / 255.0), toLinear(greenOf(colour) / 255.0),
                     toLinear(blueOf(colour) / 255.0)};
    Vector out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return lab(out);
}

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal, Color Res. Appl. 30(1), 2005).
double deltaE2000(const Vector &one, const Vector &two)
{
    const double c1 = std::hypot(one[1], one[2]);
    const double c2 = std::hypot(two[1], two[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one[1];
    const double a2 = (1 + g) * two[1];
    const double c1p = std::hypot(a1, one[2]);
    const double c2p = std::hypot(a2, two[2]);
    const auto hue = [](double b, double a) {
        const double h = std::atan2(b, a) * 180 / M_PI;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one[2], a1);
    const double h2 = hue(two[2], a2);
    double dh = c1p * c2p == 0 ? 0 : h2 - h1;
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = two[0] - one[0];
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (one[0] + two[0]) / 2;
    const double cMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    if (c1p * c2p != 0)
        hMean = std::fabs(h1 - h2) <= 180 ? hMean / 2
                                          : (hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2);
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) +
                     0.24 * std::cos(radians(2 * hMean)) + 0.32 * std::cos(radians(3 * hMean + 6)) -
                     0.20 * std::cos(radians(4 * hMean - 63));
    const double theta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMean, 7);
    const double rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cMean;
    const double sh = 1 + 0.015 * cMean * t;
    const double rt = -std::sin(radians(2 * theta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

// --- Pixels -------------------------------------------------------------------

// The box of each marker's pixels: a text drawn in red = its index from 1,
// green 0, blue 255. Red 0 is the frame, ticks, legend strokes and curves.
std::map<int, QRect> markerBoxes(const QImage &image)
{
    std::map<int, QRect> boxes;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) == 0 || qGreen(p) != 0 || qBlue(p) != 255)
                continue;
            QRect &box = boxes[qRed(p)];
            box = box.isNull() ? QRect(x, y, 1, 1) : box.united(QRect(x, y, 1, 1));
        }
    }
    return boxes;
}

bool structureWithin(const QImage &image, const QRect &box)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            if (line[x] == qRgb(0, 0, 255))
                return true;
    }
    return false;
}

int darkness(const QImage &image, int x, int y)
{
    return 255 - qGray(image.pixel(x, y));
}

} // namespace

class TestReportRenderer : public QObject
{
    Q_OBJECT

private slots:
    void labelsNeitherOverlapNorLeaveThePage_data();
    void labelsNeitherOverlapNorLeaveThePage();
    void ticksThinOutOnASmallFigure();
    void coloursStayApartForColourBlindReaders();
    void greyPrintTellsTheSeriesApartByLine();
    void curvesAreThePicturesOwnSamples();
    void curvesStopWhereARefusedPlotStopped();
};

void TestReportRenderer::labelsNeitherOverlapNorLeaveThePage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("settings");

    const std::vector<std::pair<const char *, QStringList>> extents{
        {"ordinary", {"1", "1", "1", "1", "0.5"}},
        {"tiny, 1e-300", {"1", "1e-300", "1", "1e-300", "0.5"}},
        {"huge, 1e300", {"1", "1e300", "1", "1e300", "0.5"}},
        {"largest, 4.4e307 twice", {"1", "4.4e307", "1", "4.4e307", "0.5"}},
        {"negative amplitudes", {"2", "-1", "3", "-2.5", "1"}},
        {"the longest legend",
         {"-1.234567e-300", "-1.234567e-300", "-7.654321e-300", "-7.654321e-300",
          "-1.234567e-300"}},
    };
    const std::vector<std::pair<const char *, QSize>> sizes{
        {"320x200", {320, 200}},
        {"969x600", {969, 600}},
        {"A4 at 600 dpi", {7016, 4961}},
    };
    for (const auto &[extent, settings] : extents)
        for (const auto &[name, size] : sizes)
            QTest::addRow("%s, %s", extent, name) << size << settings;
}

// Each text drawn in a marker colour of its own and the rest in another, on
// a canvas larger than the figure: a text's pixels are where it really
// landed. No two texts touch, none touches a line, none leaves the page.
void TestReportRenderer::labelsNeitherOverlapNorLeaveThePage()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, settings);

    Settings texts{};
    std::vector<QByteArray> bytes;
    for (const QString &s : settings)
        bytes.push_back(s.toLatin1());
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = bytes[i].constData();
    const auto surface = plotted(texts);

    constexpr int Margin = 40;
    QImage canvas(size + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QRect page(QPoint(Margin, Margin), size);
    {
        QPainter painter(&canvas);
        ReportRenderer::render(painter, surface->displayList(), QRectF(page),
                               {.labelMarkers = true});
    }
    const std::map<int, QRect> boxes = markerBoxes(canvas);
    // Legend, tick labels on both axes, two titles: and none gone missing,
    // which a text drawn wholly off the canvas would be.
    QVERIFY2(boxes.size() >= 10, qPrintable(QString::number(boxes.size())));
    QCOMPARE(boxes.rbegin()->first, int(boxes.size()));
    for (const auto &[index, box] : boxes) {
        QVERIFY2(page.contains(box),
                 qPrintable(QStringLiteral("text %1 leaves the page").arg(index)));
        QVERIFY2(!structureWithin(canvas, box.adjusted(-1, -1, 1, 1)),
                 qPrintable(QStringLiteral("text %1 touches a line").arg(index)));
        for (const auto &[other, otherBox] : boxes)
            QVERIFY2(other <= index || !box.adjusted(-1, -1, 1, 1).intersects(otherBox),
                     qPrintable(QStringLiteral("texts %1 and %2 touch").arg(index).arg(other)));
    }
}

// Nine value ticks fit 969 × 600 with a line of space between labels; at
// 320 × 200 they would crowd, and the step goes from 0.5 to 1.
void TestReportRenderer::ticksThinOutOnASmallFigure()
{
    const auto surface = plotted({"1", "1", "1", "1", "0.5"});
    const auto texts = [&](QSize size) {
        return markerBoxes(
                   ReportRenderer::image(surface->displayList(), size, 1.0, {.labelMarkers = true}))
            .size();
    };
    QCOMPARE(texts({969, 600}), std::size_t(3 + 2 + 9 + 11));
    QCOMPARE(texts({320, 200}), std::size_t(3 + 2 + 5 + 11));
}

// Every pair of the three series and the white page, as seen with each
// colour blindness at full severity, at least ΔE2000 30 apart. The red and
// green the screen draws in come to 19 under deuteranopia, and the pairs
// of the palette known to be confused (blue and bluish green under
// tritanopia) to about 12; the chosen three are at least 38 apart.
void TestReportRenderer::coloursStayApartForColourBlindReaders()
{
    const std::vector<std::pair<QString, ColorWord>> colours{
        {"wave 1", ReportRenderer::Wave1Colour},
        {"wave 2", ReportRenderer::Wave2Colour},
        {"sum", ReportRenderer::SumColour},
        {"page", RGB(255, 255, 255)},
    };
    for (const auto &[vision, matrix] : Simulations) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                const double distance =
                    deltaE2000(seen(colours[i].second, matrix), seen(colours[j].second, matrix));
                QVERIFY2(distance > 30,
                         qPrintable(QStringLiteral("%1 and %2 under %3: %4")
                                        .arg(colours[i].first, colours[j].first, vision)
                                        .arg(distance)));
            }
        }
    }
    // And the figure is drawn in them: each fills pixels of its own.
    const auto surface = plotted({"1", "1", "1", "1", "0.5"});
    const QImage image = ReportRenderer::image(surface->displayList(), {969, 600});
    for (const ColorWord colour :
         {ReportRenderer::Wave1Colour, ReportRenderer::Wave2Colour, ReportRenderer::SumColour}) {
        const QRgb pixel = qRgb(redOf(colour), greenOf(colour), blueOf(colour));
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == pixel;
        QVERIFY2(count > 100, qPrintable(QString::number(colour, 16)));
    }
}

// Three straight lines at 1, -1 and 0 (the frequencies 0, wave 2 half a turn
// behind), printed in grey: wave 1 solid along its whole length, wave 2 in
// dashes, the sum solid and thicker than wave 1.
void TestReportRenderer::greyPrintTellsTheSeriesApartByLine()
{
    const auto surface = plotted({"0", "1", "0", "1", "1"});
    QImage image(969, 600, QImage::Format_RGB32);
    ReportRenderer::Layout layout;
    {
        QPainter painter(&image);
        layout = ReportRenderer::render(painter, surface->displayList(), QRectF(0, 0, 969, 600));
    }
    image = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    const auto rowOf = [&](double value) {
        return int(std::floor(layout.plot.top() + layout.units.toPixel(5, value).y()));
    };
    const int left = int(layout.plot.left()) + 20;
    const int right = int(layout.plot.right()) - 20;
    // Along a line: is each column dark near its row?
    const auto darkAlong = [&](int row) {
        std::vector<bool> dark;
        for (int x = left; x < right; ++x) {
            int most = 0;
            for (int y = row - 1; y <= row + 1; ++y)
                most = std::max(most, darkness(image, x, y));
            dark.push_back(most > 64);
        }
        return dark;
    };
    const auto thickness = [&](int row) {
        double rows = 0;
        for (int x = left; x < right; ++x)
            for (int y = row - 8; y <= row + 8; ++y)
                rows += darkness(image, x, y) / 255.0;
        return rows / (right - left);
    };

    const std::vector<bool> wave1 = darkAlong(rowOf(1));
    QVERIFY(std::all_of(wave1.begin(), wave1.end(), [](bool d) { return d; }));

    const std::vector<bool> wave2 = darkAlong(rowOf(-1));
    int dashes = 0;
    for (std::size_t i = 1; i < wave2.size(); ++i)
        dashes += wave2[i] && !wave2[i - 1];
    const auto inked = double(std::count(wave2.begin(), wave2.end(), true)) / double(wave2.size());
    QVERIFY2(dashes > 30, qPrintable(QString::number(dashes)));
    QVERIFY2(inked > 0.4 && inked < 0.8, qPrintable(QString::number(inked)));

    const std::vector<bool> sum = darkAlong(rowOf(0));
    QVERIFY(std::all_of(sum.begin(), sum.end(), [](bool d) { return d; }));
    const double thin = thickness(rowOf(1));
    const double thick = thickness(rowOf(0));
    QVERIFY2(thick > 1.6 * thin, qPrintable(QStringLiteral("%1 against %2").arg(thick).arg(thin)));
}

// 21 Hz sampled 20 times a second aliases onto 1 Hz: the samples joined by
// straight lines, not the wave computed afresh. Halfway between the first
// two samples the joined line is near 0.97; the true wave is near -0.99.
void TestReportRenderer::curvesAreThePicturesOwnSamples()
{
    const auto surface = plotted({"21", "1", "1", "1", "0"}, true, false);
    QImage image(969, 600, QImage::Format_RGB32);
    ReportRenderer::Layout layout;
    {
        QPainter painter(&image);
        layout = ReportRenderer::render(painter, surface->displayList(), QRectF(0, 0, 969, 600));
    }
    const auto pixelAt = [&](double x, double y) {
        const QPointF p = layout.plot.topLeft() + layout.units.toPixel(x, y);
        return image.pixel(int(p.x()), int(p.y()));
    };
    const QRgb white = qRgb(255, 255, 255);
    QVERIFY(pixelAt(1.025, 0.975) != white);
    QVERIFY(pixelAt(1.025, -0.987) == white);
    // Every sample is on the line.
    for (const DrawOperation &op : surface->displayList().operations())
        if (op.kind == DrawOperation::Kind::Line && op.x > 0.1f && op.x < 9.9f)
            QVERIFY2(qRed(pixelAt(op.x, op.y)) < 200, qPrintable(QString::number(op.x)));
}

// A frequency of 1e307 for wave 2 overflows its angle part way along: the
// figure shows wave 1 whole and wave 2 as far as it went.
void TestReportRenderer::curvesStopWhereARefusedPlotStopped()
{
    const auto surface = plotted({"1", "1", "1e307", "1", "0.5"});
    QImage image(969, 600, QImage::Format_RGB32);
    ReportRenderer::Layout layout;
    {
        QPainter painter(&image);
        layout = ReportRenderer::render(painter, surface->displayList(), QRectF(0, 0, 969, 600));
    }
    float last = 0;
    for (const DrawOperation &op : surface->displayList().operations())
        if (op.kind == DrawOperation::Kind::Line && op.colour == Module1::Wave2Colour)
            last = op.x;
    QVERIFY(last > 1 && last < 9);
    // Whether the colour, or nearly, is within a quarter second of x.
    const auto columnHas = [&](double x, ColorWord colour) {
        const int from = int(layout.plot.left() + layout.units.toPixel(x - 0.25, 0).x());
        const int to = int(layout.plot.left() + layout.units.toPixel(x + 0.25, 0).x());
        for (int column = from; column <= to; ++column) {
            for (int y = int(layout.plot.top()) + 2; y < int(layout.plot.bottom()) - 2; ++y) {
                const QRgb p = image.pixel(column, y);
                if (std::abs(qRed(p) - redOf(colour)) + std::abs(qGreen(p) - greenOf(colour)) +
                        std::abs(qBlue(p) - blueOf(colour)) <
                    40)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(columnHas(last / 2, ReportRenderer::Wave2Colour));
    QVERIFY(!columnHas((last + 10) / 2, ReportRenderer::Wave2Colour));
    QVERIFY(columnHas((last + 10) / 2, ReportRenderer::Wave1Colour));
}

QTEST_MAIN(TestReportRenderer)
#include "tst_reportrenderer.moc"
