// The report style, measured from its renderings: where its labels land,
// the colours it uses as colour-blind readers see them, its line styles in
// grey, that its curves are the picture's own samples, and its layers: the
// true curve, the envelope and the markers.
#include "csvwriter.h"
#include "displaylist.h"
#include "formlayout.h"
#include "markerletters.h"
#include "module1.h"
#include "picturelayers.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "reportdesign.h"
#include "reportfonts.h"
#include "reportlayers.h"
#include "reportrenderer.h"
#include "reportstyle.h"
#include "truecurve.h"
#include "wavesettings.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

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

// The same plot drawn again with its lines' colours mapped: what a change of
// the screen's colours makes of it.
std::unique_ptr<PlotSurface> recoloured(const PlotSurface &original,
                                        const std::map<ColorWord, ColorWord> &colours)
{
    const DisplayList &picture = original.displayList();
    auto copy = std::make_unique<PlotSurface>(original.logicalSize());
    const ScaleMap &start = picture.startScale();
    copy->Scale(start.x1(), start.y1(), start.x2(), start.y2());
    copy->Cls();
    copy->setPlotValues(*picture.values());
    for (const DrawOperation &op : picture.operations()) {
        switch (op.kind) {
        case DrawOperation::Kind::Scale:
            copy->Scale(op.x1, op.y1, op.x2, op.y2);
            break;
        case DrawOperation::Kind::Cls:
            copy->Cls();
            break;
        case DrawOperation::Kind::DrawWidth:
            copy->DrawWidth(op.width);
            break;
        case DrawOperation::Kind::PSet:
            copy->PSet(op.x, op.y);
            break;
        case DrawOperation::Kind::Line:
            copy->Line(op.x, op.y, colours.at(op.colour));
            break;
        }
    }
    return copy;
}

QByteArray csvOf(const DisplayList &picture, const PictureLayers &layers)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvWriter::write(picture, buffer, layers);
    return buffer.data();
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

bool near(QRgb pixel, ColorWord colour, int within = 90)
{
    return std::abs(qRed(pixel) - redOf(colour)) + std::abs(qGreen(pixel) - greenOf(colour)) +
               std::abs(qBlue(pixel) - blueOf(colour)) <
           within;
}

// The figure at 969 × 600 with these layers, and where its frame went.
std::pair<QImage, ReportRenderer::Layout> rendered(const DisplayList &picture,
                                                   const PictureLayers &layers)
{
    QImage image(969, 600, QImage::Format_RGB32);
    ReportRenderer::Layout layout;
    {
        QPainter painter(&image);
        layout = ReportRenderer::render(painter, picture, QRectF(0, 0, 969, 600),
                                        ReportLayers::options(picture, layers));
    }
    return {image, layout};
}

} // namespace

Q_DECLARE_METATYPE(PictureLayers)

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
    void noLayersLeaveTheFigureAsItWas();
    void fractionalRatioLeavesPaperAtTheEdge();
    void fastWaveFromItsSamplesHasANote_data();
    void fastWaveFromItsSamplesHasANote();
    void seriesAreKnownWithoutTheirScreenColours_data();
    void seriesAreKnownWithoutTheirScreenColours();
    void trueCurveIsEachColumnsRange_data();
    void trueCurveIsEachColumnsRange();
    void envelopeFollowsItsFormula_data();
    void envelopeFollowsItsFormula();
    void markersAreLinesAtTheirTimes();
    void markerLettersStayOnThePageApart_data();
    void markerLettersStayOnThePageApart();
};

void TestReportRenderer::labelsNeitherOverlapNorLeaveThePage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<PictureLayers>("layers");
    QTest::addColumn<QPointF>("span");   // from, to
    QTest::addColumn<QPointF>("detail"); // from, to; none when empty
    const QPointF whole(0, 10);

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
            QTest::addRow("%s, %s", extent, name)
                << size << settings << PictureLayers{} << whole << QPointF();
    // The envelope's legend row and the markers' row, and their letters
    // above the frame: close together, or at its two ends.
    const std::vector<std::pair<const char *, PictureLayers>> layered{
        {"envelope and two markers close together",
         {.envelope = true, .markers = {{'A', 0.5}, {'B', 0.52}}}},
        {"envelope and two markers at the ends",
         {.envelope = true, .markers = {{'A', 10}, {'B', 0}}}},
    };
    for (const auto &[layers, layerList] : layered)
        for (const auto &[name, size] : {sizes.front(), sizes.back()})
            QTest::addRow("%s, %s", layers, name)
                << size << QStringList{"1", "1", "1.1", "1", "0.5"} << layerList << whole
                << QPointF();
    // The note under the legend that a wave the samples cannot show aliases.
    for (const auto &[name, size] : {sizes.front(), sizes.back()})
        QTest::addRow("21 Hz from its samples, with markers, %s", name)
            << size << QStringList{"21", "1", "1.1", "1", "0.5"}
            << PictureLayers{.markers = {{'A', 0.5}, {'B', 10}}} << whole << QPointF();
    // Two frames on the page, the second with ticks written from an offset,
    // the markers' letters above both, the bracket under the first.
    const std::vector<std::tuple<const char *, QPointF, QPointF>> details{
        {"a detail of 20 ms", whole, {5, 5.02}},
        {"a detail of 1 us near 5 s", whole, {4.9999995, 5.0000005}},
        {"a detail at the end of a zoom", {9, 10}, {9.99, 10}},
    };
    for (const auto &[detail, span, part] : details)
        for (const auto &[name, size] : {sizes.front(), sizes.back()})
            QTest::addRow("%s, markers in it, %s", detail, name)
                << size << QStringList{"440", "1", "442", "1", "0.5"}
                << PictureLayers{.trueCurve = true,
                                 .envelope = true,
                                 .markers = {{'A', part.x()}, {'B', part.y()}}}
                << span << part;
}

// Each text drawn in a marker colour of its own and the rest in another, on
// a canvas larger than the figure: a text's pixels are where it really
// landed. No two texts touch, none touches a line, none leaves the page.
void TestReportRenderer::labelsNeitherOverlapNorLeaveThePage()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, settings);
    QFETCH(PictureLayers, layers);
    QFETCH(QPointF, span);
    QFETCH(QPointF, detail);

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
        ReportRenderer::Options options = ReportLayers::options(
            surface->displayList(), layers, TimeSpan::between(span.x(), span.y()),
            detail.isNull() ? std::nullopt
                            : std::optional(TimeSpan::between(detail.x(), detail.y())));
        options.labelMarkers = true;
        ReportRenderer::render(painter, surface->displayList(), QRectF(page), options);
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
// tritanopia) to about 12; the chosen three are at least 38 apart. The
// envelope and the markers, told apart by their lines too, keep 18 from
// everything else: no colour of the palette keeps 30 from all three.
void TestReportRenderer::coloursStayApartForColourBlindReaders()
{
    const std::vector<std::pair<QString, ColorWord>> colours{
        {"wave 1", ReportStyle::Wave1Colour},      {"wave 2", ReportStyle::Wave2Colour},
        {"sum", ReportStyle::SumColour},           {"page", ReportStyle::PaperColour},
        {"envelope", ReportStyle::EnvelopeColour}, {"markers", ReportStyle::MarkerColour},
    };
    constexpr std::size_t Layers = 4; // the first of the layers' colours
    for (const auto &[vision, matrix] : Simulations) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                const double distance =
                    deltaE2000(seen(colours[i].second, matrix), seen(colours[j].second, matrix));
                QVERIFY2(distance > (j >= Layers ? 18 : 30),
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
         {ReportStyle::Wave1Colour, ReportStyle::Wave2Colour, ReportStyle::SumColour}) {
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
    QImage image;
    ReportRenderer::Layout layout;
    std::tie(image, layout) = rendered(surface->displayList(), {});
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

    // The envelope of 1 and 1 a quarter turn apart, at ±1.41, below
    // everything else: more than twice as many dashes as wave 2's, and
    // thinner than wave 1.
    const auto steady = plotted({"0", "1", "0", "1", "0.5"});
    auto [withEnvelope, envelopeLayout] = rendered(steady->displayList(), {.envelope = true});
    image = withEnvelope.convertToFormat(QImage::Format_Grayscale8)
                .convertToFormat(QImage::Format_RGB32);
    layout = envelopeLayout;
    const std::vector<bool> envelope = darkAlong(rowOf(-std::sqrt(2.0)));
    int envelopeDashes = 0;
    for (std::size_t i = 1; i < envelope.size(); ++i)
        envelopeDashes += envelope[i] && !envelope[i - 1];
    QVERIFY2(envelopeDashes > 2 * dashes,
             qPrintable(QStringLiteral("%1 against %2").arg(envelopeDashes).arg(dashes)));
    QVERIFY2(thickness(rowOf(-std::sqrt(2.0))) < thin,
             qPrintable(QString::number(thickness(rowOf(-std::sqrt(2.0))))));
}

// 21 Hz sampled 20 times a second aliases onto 1 Hz: the samples joined by
// straight lines, not the wave computed afresh. Halfway between the first
// two samples the joined line is near 0.97; the true wave is near -0.99.
void TestReportRenderer::curvesAreThePicturesOwnSamples()
{
    const auto surface = plotted({"21", "1", "1", "1", "0"}, true, false);
    QImage image;
    ReportRenderer::Layout layout;
    std::tie(image, layout) = rendered(surface->displayList(), {});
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
    QImage image;
    ReportRenderer::Layout layout;
    std::tie(image, layout) = rendered(surface->displayList(), {});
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
    QVERIFY(columnHas(last / 2, ReportStyle::Wave2Colour));
    QVERIFY(!columnHas((last + 10) / 2, ReportStyle::Wave2Colour));
    QVERIFY(columnHas((last + 10) / 2, ReportStyle::Wave1Colour));
}

// With no layers, or with a true curve that a picture refused part way
// cannot have, the figure is the one drawn without any.
void TestReportRenderer::noLayersLeaveTheFigureAsItWas()
{
    const auto ordinary = plotted({"1", "1", "1", "1", "0.5"});
    QCOMPARE(rendered(ordinary->displayList(), {}).first,
             ReportRenderer::image(ordinary->displayList(), {969, 600}));
    const auto refused = plotted({"1", "1", "1e307", "1", "0.5"});
    QCOMPARE(rendered(refused->displayList(), {.trueCurve = true}).first,
             ReportRenderer::image(refused->displayList(), {969, 600}));
}

// At 1.5 the figure's 969 × 600 are 1453.5 × 900 pixels: the image's last
// column lies half outside it, and is white as the paper is, not the paper
// blended into whatever the image's memory held.
void TestReportRenderer::fractionalRatioLeavesPaperAtTheEdge()
{
    const auto surface = plotted({"1", "1", "1.1", "1", "0.5"});
    const QImage image =
        ReportRenderer::image(surface->displayList(), ReportRenderer::DefaultSize, 1.5)
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.width(), 1454);
    for (int y = 0; y < image.height(); ++y)
        QVERIFY2(
            image.pixel(image.width() - 1, y) == qRgb(255, 255, 255),
            qPrintable(
                QStringLiteral("row %1: %2").arg(y).arg(image.pixel(image.width() - 1, y), 8, 16)));
}

void TestReportRenderer::fastWaveFromItsSamplesHasANote_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("wave1");
    QTest::addColumn<bool>("trueCurve");
    QTest::addColumn<bool>("note");

    QTest::newRow("21 Hz") << QStringList{"21", "1", "1", "1", "0"} << true << false << true;
    QTest::newRow("wave 2 at exactly 10 Hz")
        << QStringList{"1", "1", "10", "1", "0"} << true << false << true;
    QTest::newRow("-10 Hz") << QStringList{"-10", "1", "1", "1", "0"} << true << false << true;
    QTest::newRow("9.99 Hz") << QStringList{"9.99", "1", "9.99", "1", "0"} << true << false
                             << false;
    QTest::newRow("21 Hz, not plotted")
        << QStringList{"21", "1", "1", "1", "0"} << false << false << false;
    QTest::newRow("21 Hz as its true curve")
        << QStringList{"21", "1", "1", "1", "0"} << true << true << false;
}

// A wave of 10 Hz or more drawn from its samples looks slower than it is:
// the figure says so under the legend, and only then.
void TestReportRenderer::fastWaveFromItsSamplesHasANote()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, wave1);
    QFETCH(bool, trueCurve);
    QFETCH(bool, note);

    std::vector<QByteArray> bytes;
    for (const QString &text : settings)
        bytes.push_back(text.toLatin1());
    const auto surface = plotted({bytes[0].constData(), bytes[1].constData(), bytes[2].constData(),
                                  bytes[3].constData(), bytes[4].constData()},
                                 wave1, true);
    const PictureLayers layers{.trueCurve = trueCurve};
    const QImage with = rendered(surface->displayList(), layers).first;
    ReportRenderer::Options options = ReportLayers::options(surface->displayList(), layers);
    QCOMPARE(!options.note.isEmpty(), note);
    options.note.clear();
    QImage without(969, 600, QImage::Format_RGB32);
    {
        QPainter painter(&without);
        ReportRenderer::render(painter, surface->displayList(), QRectF(0, 0, 969, 600), options);
    }
    QCOMPARE(with != without, note);
}

void TestReportRenderer::seriesAreKnownWithoutTheirScreenColours_data()
{
    QTest::addColumn<bool>("wave2");
    QTest::addColumn<std::vector<ColorWord>>("colours"); // for red, green and white

    QTest::newRow("red and green swapped")
        << true
        << std::vector<ColorWord>{Module1::Wave2Colour, Module1::Wave1Colour, Module1::SumColour};
    QTest::newRow("every line grey")
        << true
        << std::vector<ColorWord>{RGB(128, 128, 128), RGB(128, 128, 128), RGB(128, 128, 128)};
    QTest::newRow("wave 1 alone, in white")
        << false
        << std::vector<ColorWord>{Module1::SumColour, Module1::Wave2Colour, Module1::Wave1Colour};
}

// A plot whose lines came in other colours than the screen's is still its
// series: the same report figure, legend, true curve and envelope and all,
// and the same CSV with the true curve's columns.
void TestReportRenderer::seriesAreKnownWithoutTheirScreenColours()
{
    QFETCH(bool, wave2);
    QFETCH(std::vector<ColorWord>, colours);

    const auto original = plotted({"1", "1", "1.3", "0.5", "0.25"}, true, wave2);
    const auto copy = recoloured(*original, {{Module1::Wave1Colour, colours[0]},
                                             {Module1::Wave2Colour, colours[1]},
                                             {Module1::SumColour, colours[2]}});
    const PictureLayers layers{.trueCurve = true, .envelope = true};
    for (const PictureLayers &l : {PictureLayers{}, layers})
        QCOMPARE(rendered(copy->displayList(), l).first,
                 rendered(original->displayList(), l).first);
    QCOMPARE(csvOf(copy->displayList(), layers), csvOf(original->displayList(), layers));
}

void TestReportRenderer::trueCurveIsEachColumnsRange_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("wave2");
    QTest::addColumn<qreal>("ratio");

    const std::vector<std::tuple<const char *, QStringList, bool>> waves{
        {"440 and 442 Hz, the sum's beat", {"440", "1", "442", "1", "0"}, true},
        {"21 Hz alone", {"21", "1", "1", "1", "0"}, false},
        {"1 Hz alone, a line", {"1", "1", "1", "1", "0"}, false},
    };
    // The fractional ratios put columns across device pixels unevenly.
    for (const auto &[name, settings, wave2] : waves)
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75})
            QTest::addRow("%s, ratio %g", name, ratio) << settings << wave2 << ratio;
}

// The last series drawn, the sum or wave 1 alone, in each device pixel
// column of the frame: its pixels reach at least over the range the curve
// takes over the column nearest, and at most over those of the columns whose
// blocks touch the pixel, each half a pen beyond, within a pixel. The ranges
// come from sampling the waves' formula densely over each column.
void TestReportRenderer::trueCurveIsEachColumnsRange()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, wave2);
    QFETCH(qreal, ratio);

    std::vector<QByteArray> bytes;
    for (const QString &text : settings)
        bytes.push_back(text.toLatin1());
    const auto surface = plotted({bytes[0].constData(), bytes[1].constData(), bytes[2].constData(),
                                  bytes[3].constData(), bytes[4].constData()},
                                 true, wave2);
    const DisplayList &picture = surface->displayList();
    QImage image(QSize(969, 600) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    ReportRenderer::Layout layout;
    {
        QPainter painter(&image);
        layout = ReportRenderer::render(painter, picture, QRectF(0, 0, 969, 600),
                                        ReportLayers::options(picture, {.trueCurve = true}));
    }

    const PlotValues &v = *picture.values();
    const auto curve = [&](double t) {
        const double one = v.amplitude1 * std::cos(Module1::AngularFactor * v.frequency1 * t);
        const double two = v.amplitude2 * std::cos(Module1::AngularFactor * v.frequency2 * t +
                                                   v.phase * Module1::PhaseUnit);
        return wave2 ? one + two : one;
    };
    // Device pixels from here on.
    const QRectF plot(layout.plot.topLeft() * ratio, layout.plot.size() * ratio);
    const double seconds = Module1::LastX / plot.width(); // one device column's
    constexpr int Samples = 400;
    const auto columnRange = [&](int c) {
        TrueCurve::Range r{std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
        for (int k = 0; k <= Samples; ++k) {
            const double value = curve(std::min((c + double(k) / Samples) * seconds, 10.0));
            r.low = std::min(r.low, value);
            r.high = std::max(r.high, value);
        }
        return r;
    };
    const auto series = wave2 ? ReportRenderer::Series::Sum : ReportRenderer::Series::Wave1;
    const ColorWord colour = wave2 ? ReportStyle::SumColour : ReportStyle::Wave1Colour;
    const qreal pen = ReportRenderer::seriesPen(series, layout.scale).widthF() * ratio;
    // Inked: at least three quarters of the way from white to the colour.
    const int fromWhite = 3 * 255 - redOf(colour) - greenOf(colour) - blueOf(colour);
    const auto rowsOf = [&](const TrueCurve::Range &r) {
        return std::pair{plot.top() + layout.units.toPixel(0, r.high).y() * ratio - pen / 2,
                         plot.top() + layout.units.toPixel(0, r.low).y() * ratio + pen / 2};
    };

    int checked = 0;
    const int columns = int(std::ceil(plot.width()));
    for (int x = int(std::ceil(plot.left())) + 3; x < int(plot.right()) - 3; ++x) {
        const int nearest = std::clamp(int(std::lround(x - plot.left())), 0, columns - 1);
        const auto [nearTop, nearBottom] = rowsOf(columnRange(nearest));
        double top = nearTop;
        double bottom = nearBottom;
        for (int c = std::max(0, nearest - 3); c <= std::min(columns - 1, nearest + 3); ++c) {
            if (std::fabs(plot.left() + c + 0.5 - (x + 0.5)) < 0.5 + std::max(pen, 1.0) / 2) {
                const auto [cTop, cBottom] = rowsOf(columnRange(c));
                top = std::min(top, cTop);
                bottom = std::max(bottom, cBottom);
            }
        }
        if (top < plot.top() + 3 || bottom > plot.bottom() - 3)
            continue;
        int first = -1;
        int last = -1;
        for (int y = int(plot.top()) + 2; y < int(plot.bottom()) - 1; ++y) {
            if (!near(image.pixel(x, y), colour, fromWhite / 4))
                continue;
            first = first < 0 ? y : first;
            last = y;
        }
        QVERIFY2(first >= top - 1.25 && first <= nearTop + 1.25 && last + 1 >= nearBottom - 1.25 &&
                     last + 1 <= bottom + 1.25,
                 qPrintable(QStringLiteral("column %1: rows %2 to %3 for %4 (at most %5) to %6 "
                                           "(at most %7)")
                                .arg(x)
                                .arg(first)
                                .arg(last + 1)
                                .arg(nearTop)
                                .arg(top)
                                .arg(nearBottom)
                                .arg(bottom)));
        ++checked;
    }
    QVERIFY2(checked > plot.width() / 4, qPrintable(QString::number(checked)));
}

void TestReportRenderer::envelopeFollowsItsFormula_data()
{
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("440 and 442 Hz") << QStringList{"440", "1", "442", "1", "0"};
    QTest::newRow("1 and 1.3 Hz, amplitudes 1 and 0.5, phase 0.25")
        << QStringList{"1", "1", "1.3", "0.5", "0.25"};
}

// The envelope's upper curve, the pixels it changes, wherever its dashes ink
// a column lies within the range that sqrt(A1² + A2² + 2 A1 A2 cos(Δω t + φ))
// takes over the column and its neighbours, half its pen beyond and a
// pixel's antialiasing.
void TestReportRenderer::envelopeFollowsItsFormula()
{
    QFETCH(QStringList, settings);

    std::vector<QByteArray> bytes;
    for (const QString &text : settings)
        bytes.push_back(text.toLatin1());
    const auto surface = plotted({bytes[0].constData(), bytes[1].constData(), bytes[2].constData(),
                                  bytes[3].constData(), bytes[4].constData()});
    const auto figure = rendered(surface->displayList(), {.envelope = true});
    const QImage &image = figure.first;
    const ReportRenderer::Layout &layout = figure.second;
    const auto plain = rendered(surface->displayList(), {});
    const QImage &without = plain.first;
    QCOMPARE(layout.plot, plain.second.plot);

    const double a1 = settings[1].toDouble();
    const double a2 = settings[3].toDouble();
    const double deltaOmega = 6.283185 * (settings[2].toDouble() - settings[0].toDouble());
    const double phi = settings[4].toDouble() * 3.1415926;
    const auto envelope = [&](double t) {
        return std::sqrt(a1 * a1 + a2 * a2 + 2 * a1 * a2 * std::cos(deltaOmega * t + phi));
    };
    const QRectF &plot = layout.plot;
    const qreal halfPen = ReportRenderer::envelopePen(layout.scale).widthF() / 2;
    const double zero = plot.top() + layout.units.toPixel(0, 0).y();
    int inked = 0;
    int columns = 0;
    for (int x = int(std::ceil(plot.left())) + 2; x < int(plot.right()) - 2; ++x) {
        double high = 0;
        double low = 1e300;
        for (int i = 0; i <= 60; ++i) {
            const double t = (x - 1 + 3.0 * i / 60 - plot.left()) / plot.width() * Module1::LastX;
            high = std::max(high, envelope(t));
            low = std::min(low, envelope(t));
        }
        const double top = plot.top() + layout.units.toPixel(0, high).y() - halfPen - 1;
        const double bottom = plot.top() + layout.units.toPixel(0, low).y() + halfPen + 1;
        if (top < plot.top() + 3 || bottom > zero - 3)
            continue;
        ++columns;
        bool found = false;
        for (int y = int(plot.top()) + 2; y < int(zero) - 2; ++y) {
            if (image.pixel(x, y) == without.pixel(x, y))
                continue;
            found = true;
            QVERIFY2(y >= top && y + 1 <= bottom,
                     qPrintable(QStringLiteral("column %1, row %2 outside %3 to %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(top)
                                    .arg(bottom)));
        }
        inked += found;
    }
    // Its dashes are three on and two off.
    QVERIFY2(columns > 100 && inked > columns / 3,
             qPrintable(QStringLiteral("%1 of %2").arg(inked).arg(columns)));
}

// A marker is a line across the frame at its time's column, and nowhere
// else: on a plot of neither wave, nothing else is in the frame.
void TestReportRenderer::markersAreLinesAtTheirTimes()
{
    const auto surface = plotted({"1", "1", "1.1", "1", "0.5"}, false, false);
    const auto figure = rendered(surface->displayList(), {.markers = {{'A', 2.5}, {'B', 7.25}}});
    const QImage &image = figure.first;
    const ReportRenderer::Layout &layout = figure.second;
    const QRectF &plot = layout.plot;
    // How much of the frame's height is inked at the time's column and beside
    // it (the antialiased line's two columns together at least seven tenths
    // as dark as the marker's colour).
    const auto greyAt = [&](double time) {
        const int x = int(std::floor(plot.left() + layout.units.toPixel(time, 0).x()));
        int grey = 0;
        const int from = int(plot.top()) + 2;
        const int to = int(plot.bottom()) - 2;
        for (int y = from; y < to; ++y) {
            int dark = 0;
            for (int dx = -1; dx <= 1; ++dx)
                dark += darkness(image, x + dx, y);
            grey += dark >= 0.7 * (255 - qGray(qRgb(redOf(ReportStyle::MarkerColour),
                                                    greenOf(ReportStyle::MarkerColour),
                                                    blueOf(ReportStyle::MarkerColour))));
        }
        return double(grey) / (to - from);
    };
    QVERIFY2(greyAt(2.5) > 0.9, qPrintable(QString::number(greyAt(2.5))));
    QVERIFY2(greyAt(7.25) > 0.9, qPrintable(QString::number(greyAt(7.25))));
    QCOMPARE(greyAt(5), 0.0);
}

void TestReportRenderer::markerLettersStayOnThePageApart_data()
{
    QTest::addColumn<std::vector<qreal>>("lines"); // A's x, then B's
    QTest::addColumn<qreal>("pageWidth");

    // A frame from 60 to 200 on a page 210 wide: the frame's right edge is
    // closer to the page's than half a letter and the padding.
    QTest::newRow("one at the frame's right edge") << std::vector<qreal>{200} << qreal(210);
    QTest::newRow("both at the frame's right edge") << std::vector<qreal>{200, 200} << qreal(210);
    QTest::newRow("both at the right edge of a wide page")
        << std::vector<qreal>{200, 200} << qreal(969);
    QTest::newRow("B just left of A at the right edge")
        << std::vector<qreal>{200, 199.5} << qreal(210);
    QTest::newRow("both at the frame's left edge") << std::vector<qreal>{60, 60} << qreal(210);
}

// The letters above the frame: each within the page's padding, apart from
// the other, in the order of their lines, and no further from its line
// than the page makes it.
void TestReportRenderer::markerLettersStayOnThePageApart()
{
    QFETCH(std::vector<qreal>, lines);
    QFETCH(qreal, pageWidth);

    const ReportRenderer::Fonts fonts(false);
    std::vector<std::pair<qreal, char>> named;
    for (std::size_t i = 0; i < lines.size(); ++i)
        named.emplace_back(lines[i], char('A' + i));
    const QRectF plot(QPointF(60, 40), QPointF(200, 150));
    const std::vector<ReportRenderer::PlacedText> letters =
        ReportRenderer::placeMarkerLetters(named, plot, pageWidth, fonts);
    QCOMPARE(letters.size(), lines.size());
    std::vector<std::pair<qreal, qreal>> spans; // left and right, left to right
    for (const ReportRenderer::PlacedText &letter : letters) {
        const qreal left = letter.origin.x();
        const qreal right = left + fonts.width(letter.text);
        QVERIFY2(
            left >= ReportRenderer::Pad && right <= pageWidth - ReportRenderer::Pad + 1e-9,
            qPrintable(
                QStringLiteral("%1 to %2 on a page of %3").arg(left).arg(right).arg(pageWidth)));
        QVERIFY(letter.origin.y() < plot.top());
        spans.emplace_back(left, right);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        QVERIFY(spans[i].first >= spans[i - 1].second + ReportRenderer::LabelGap - 1e-9);
    // With room on the page, a lone letter is centred on its line.
    if (lines.size() == 1 && lines[0] + fonts.width({{QStringLiteral("A"), false}}) / 2 <=
                                 pageWidth - ReportRenderer::Pad)
        QCOMPARE(letters[0].origin.x() + fonts.width(letters[0].text) / 2, lines[0]);
}

QTEST_MAIN(TestReportRenderer)
#include "tst_reportrenderer.moc"
