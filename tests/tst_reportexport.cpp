// The PDF and the report style's files, read back by other programs: the PDF
// rendered by poppler and the SVG by rsvg against the PNG of the same size,
// the PDF's text and fonts as poppler reads them, and what the program loads
// and leaves behind.
#include "exportformat.h"
#include "formlayout.h"
#include "missing.h"
#include "module1.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "programrun.h"
#include "reportstyle.h"
#include "wavesettings.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString Program = QStringLiteral(WAVE_PROGRAM);

using Run = ProgramRun;

Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &extra = {})
{
    return runProgram(program, arguments, {{}, extra});
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QImage readImage(const QString &path)
{
    QImage image(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

// How far a pixel is from the background, in its most changed channel.
int ink(QRgb p, QRgb background)
{
    return std::max({std::abs(qRed(p) - qRed(background)), std::abs(qGreen(p) - qGreen(background)),
                     std::abs(qBlue(p) - qBlue(background))});
}

// The palette colour whose direction from the background a pixel inked over
// half lies nearest (over white, ink of any coverage lies on the line from
// white to its colour), or none for a pixel inked less.
std::optional<std::size_t> inkOf(QRgb p, const std::vector<QRgb> &palette, QRgb background)
{
    if (ink(p, background) <= 128)
        return std::nullopt;
    const auto direction = [&](QRgb c) {
        const std::array<double, 3> v{double(qRed(c) - qRed(background)),
                                      double(qGreen(c) - qGreen(background)),
                                      double(qBlue(c) - qBlue(background))};
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        return std::array<double, 3>{v[0] / n, v[1] / n, v[2] / n};
    };
    const auto d = direction(p);
    std::size_t best = 0;
    double bestCos = -2;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto c = direction(palette[i]);
        const double cos = d[0] * c[0] + d[1] * c[1] + d[2] * c[2];
        if (cos > bestCos) {
            bestCos = cos;
            best = i;
        }
    }
    return best;
}

// Which pixels are inked over `level`, grown by `radius` pixels every way
// (a square neighbourhood, by rows and then by columns).
std::vector<bool> inkedNear(const QImage &image, QRgb background, int level, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> rows(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int last = -radius - 1; // the last inked column
        for (int x = 0; x < w + radius; ++x) {
            if (x < w && ink(line[x], background) > level)
                last = x;
            if (x - radius >= 0 && x - last <= 2 * radius)
                rows[std::size_t(y) * std::size_t(w) + std::size_t(x - radius)] = true;
        }
    }
    std::vector<bool> grown(rows.size());
    for (int x = 0; x < w; ++x) {
        int last = -radius - 1;
        for (int y = 0; y < h + radius; ++y) {
            if (y < h && rows[std::size_t(y) * std::size_t(w) + std::size_t(x)])
                last = y;
            if (y - radius >= 0 && y - last <= 2 * radius)
                grown[std::size_t(y - radius) * std::size_t(w) + std::size_t(x)] = true;
        }
    }
    return grown;
}

// Two renderers antialias differently (poppler's, for one, widens thin
// strokes to whole pixels), rasterise glyphs with their own hinting and
// flatten round caps and joins their own way: edges change their values and
// move, by up to a pixel at screen resolution and a quarter millimetre at
// print resolutions (6 pixels at 600 dpi, on pens 23 pixels wide), and no
// more. So every pixel
// inked over half in one image must have a pixel inked over a quarter within
// that distance in the other, both ways.
QString inkDiffers(const QImage &a, const QImage &b, const std::vector<QRgb> &palette,
                   QRgb background, int radius)
{
    const auto unmatched = [&](const QImage &from, const QImage &in) -> QString {
        const std::vector<bool> near = inkedNear(in, background, 64, radius);
        for (int y = 0; y < from.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(from.constScanLine(y));
            for (int x = 0; x < from.width(); ++x)
                if (inkOf(line[x], palette, background) &&
                    !near[std::size_t(y) * std::size_t(from.width()) + std::size_t(x)])
                    return QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
        return {};
    };
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    const QString one = unmatched(a, b);
    if (!one.isEmpty())
        return QStringLiteral("first image inked alone at ") + one;
    const QString other = unmatched(b, a);
    return other.isEmpty() ? QString() : QStringLiteral("second image inked alone at ") + other;
}

// The pixels inked over half, counted by their colour.
std::vector<qsizetype> colourShares(const QImage &image, const std::vector<QRgb> &palette,
                                    QRgb background)
{
    std::vector<qsizetype> counts(palette.size(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (const auto colour = inkOf(line[x], palette, background))
                ++counts[*colour];
    }
    return counts;
}

QString sharesDiffer(const QImage &a, const QImage &b, const std::vector<QRgb> &palette,
                     QRgb background)
{
    const auto one = colourShares(a, palette, background);
    const auto two = colourShares(b, palette, background);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Widened or narrowed edges change a colour's count by a share of
        // its edge pixels; another colour would move it wholesale.
        const qsizetype slack = std::max<qsizetype>(50, std::max(one[i], two[i]) / 4);
        if (std::abs(one[i] - two[i]) > slack || (one[i] > 0) != (two[i] > 0))
            return QStringLiteral("colour %1: %2 pixels against %3")
                .arg(palette[i], 6, 16, QLatin1Char('0'))
                .arg(one[i])
                .arg(two[i]);
    }
    return {};
}

QRgb rgb(ColorWord c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

const std::vector<QRgb> ReportInks{rgb(ReportStyle::Wave1Colour), rgb(ReportStyle::Wave2Colour),
                                   rgb(ReportStyle::SumColour), rgb(ReportStyle::EnvelopeColour),
                                   rgb(ReportStyle::MarkerColour)};
const std::vector<QRgb> ScreenInks{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 255)};

QStringList textLines(const QByteArray &text)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// U+2212 and U+00D7 written '-' and '*' in the tables, for reading.
QStringList typeset(QStringList lines)
{
    for (QString &line : lines)
        line.replace('-', QChar(0x2212)).replace('*', QChar(0xD7));
    return lines;
}

// The picture as the window's Save writes a report PDF, to a file.
bool writeReportPdf(const ExportPicture &picture, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !writeExport(ExportFormat::Pdf, ExportStyle::Report, picture, buffer))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// The frames of a report figure, top to bottom: the rows dark across most
// of the image, paired, each pair a frame's top and bottom edges.
struct Frame
{
    double left, right, top, bottom;
    double x(double time, double from, double to) const
    {
        return left + (time - from) / (to - from) * (right - left);
    }
};

// The longest run of dark pixels in a row: its first and one past its last.
std::pair<int, int> longestDarkRun(const QImage &image, int y)
{
    std::pair<int, int> longest{0, 0};
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool dark = x < image.width() && qGray(image.pixel(x, y)) < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            if (x - start > longest.second - longest.first)
                longest = {start, x};
            start = -1;
        }
    }
    return longest;
}

std::vector<Frame> framesOf(const QImage &image)
{
    struct Edge
    {
        double y;
        int from, to;
    };
    std::vector<Edge> edges;
    int lastRow = -10;
    for (int y = 0; y < image.height(); ++y) {
        const auto [from, to] = longestDarkRun(image, y);
        if (to - from < 0.6 * image.width())
            continue;
        if (y - lastRow > 1)
            edges.push_back({double(y), from, to});
        else
            edges.back().y = (edges.back().y + y) / 2;
        lastRow = y;
    }
    std::vector<Frame> frames;
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
        frames.push_back({edges[i].from + 0.5, edges[i].to - 0.5, edges[i].y, edges[i + 1].y});
    return frames;
}

} // namespace

class TestReportExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfLooksLikeThePng_data();
    void pdfLooksLikeThePng();
    void pdfTextHasEveryLabelAndTheLegend_data();
    void pdfTextHasEveryLabelAndTheLegend();
    void pdfEmbedsItsFonts();
    void pdfPageSizes_data();
    void pdfPageSizes();
    void svgLooksLikeThePngWithoutFonts_data();
    void svgLooksLikeThePngWithoutFonts();
    void figureOfAPlotRefusedPartWay();
    void pdfLegendHasTheMarkers();
    void reportLoadsOnlyTheOffscreenPlatform_data();
    void reportLoadsOnlyTheOffscreenPlatform();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void detailTicksReadBack_data();
    void detailTicksReadBack();
    void detailBracketAndCurvesWhereItsTimeIs_data();
    void detailBracketAndCurvesWhereItsTimeIs();

private:
    QString m_pdftoppm;
    QString m_pdftotext;
    QString m_pdffonts;
    QString m_pdfinfo;
    QTemporaryDir m_dir;
};

void TestReportExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pdftoppm = tool("pdftoppm");
    m_pdftotext = tool("pdftotext");
    m_pdffonts = tool("pdffonts");
    m_pdfinfo = tool("pdfinfo");
}

void TestReportExport::pdfLooksLikeThePng_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("pdfSize");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("report");

    QTest::newRow("report, 969 x 600")
        << QStringList{"--style", "report"} << QStringList{"--size", "969x600"} << QSize(969, 600)
        << 72 << true;
    QTest::newRow("report, 320 x 200, amplitudes of both signs")
        << QStringList{"--style", "report", "--amplitude1", "-1", "--amplitude2", "2.5"}
        << QStringList{"--size", "320x200"} << QSize(320, 200) << 72 << true;
    // Qt's A4 is 842 x 595 points. (The labels' layout at 600 dpi is
    // tst_reportrenderer's; the whole page at 300 takes a quarter the time.)
    QTest::newRow("report, A4 at 300 dpi")
        << QStringList{"--style", "report"} << QStringList{"--size", "a4"} << QSize(3508, 2479)
        << 300 << true;
    QTest::newRow("screen, the plot area")
        << QStringList{} << QStringList{} << QSize(969, 417) << 72 << false;
    QTest::newRow("screen, the plot area, 21 Hz, the true curve")
        << QStringList{"--frequency1", "21", "--wave2", "off", "--true-curve"} << QStringList{}
        << QSize(969, 417) << 72 << false;
    // The true curve's bands; the envelope's thin dashes where they cross
    // the white page rather than the sum's black, where the edges' blends
    // of the two are as near the blue as the sky blue.
    QTest::newRow("report, 969 x 600, 440 and 442 Hz, the true curve")
        << QStringList{"--style",      "report", "--frequency1", "440",
                       "--frequency2", "442",    "--true-curve"}
        << QStringList{"--size", "969x600"} << QSize(969, 600) << 72 << true;
    QTest::newRow("report, 969 x 600, the true curve and the envelope")
        << QStringList{"--style", "report", "--true-curve", "--envelope"}
        << QStringList{"--size", "969x600"} << QSize(969, 600) << 72 << true;
}

void TestReportExport::pdfLooksLikeThePng()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, pdfSize);
    QFETCH(QSize, pixels);
    QFETCH(int, dpi);
    QFETCH(bool, report);
    if (m_pdftoppm.isEmpty())
        WAVE_SKIP_MISSING("pdftoppm is not installed (poppler-utils): the PDF is not rendered");

    const QString png = m_dir.filePath("look.png");
    const QString pdf = m_dir.filePath("look.pdf");
    const QString size = QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height());
    const QStringList pngSize = report ? QStringList{"--size", size} : QStringList{};
    QCOMPARE(run(Program, options + pngSize + QStringList{"--export", png}).status, 0);
    QCOMPARE(run(Program, options + pdfSize + QStringList{"--export", pdf}).status, 0);
    const QString rendered = m_dir.filePath("look-poppler");
    QCOMPARE(run(m_pdftoppm, {"-png", "-singlefile", "-r", QString::number(dpi), "-scale-to-x",
                              QString::number(pixels.width()), "-scale-to-y",
                              QString::number(pixels.height()), pdf, rendered})
                 .status,
             0);
    const QImage fromPdf = readImage(rendered + ".png");
    const QImage fromPng = readImage(png);
    QCOMPARE(fromPdf.size(), pixels);
    QCOMPARE(fromPng.size(), pixels);
    const QRgb background = report ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const std::vector<QRgb> &palette = report ? ReportInks : ScreenInks;
    const QString inkDifference =
        inkDiffers(fromPdf, fromPng, palette, background, std::max(1, dpi / 96));
    QVERIFY2(inkDifference.isEmpty(), qPrintable(inkDifference));
    const QString colours = sharesDiffer(fromPdf, fromPng, palette, background);
    QVERIFY2(colours.isEmpty(), qPrintable(colours));
}

void TestReportExport::pdfTextHasEveryLabelAndTheLegend_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QStringList titles{"time (s)", "value"};
    QTest::newRow("the defaults") << QStringList{}
                                  << QStringList{"wave 1: 1 Hz, amplitude 1",
                                                 "wave 2: 1 Hz, amplitude 1, phase 0.5 π", "sum"} +
                                         typeset({"-2.0", "-1.5", "-1.0", "-0.5", "0.0", "0.5",
                                                  "1.0", "1.5", "2.0"}) +
                                         range(0, 10) + titles
                                  << QStringList{};
    QTest::newRow("exponents, the axis turned over")
        << QStringList{"--amplitude1", "1e-300",       "--frequency2",
                       "1.234567",     "--amplitude2", "-2.5e-300"}
        << typeset({"wave 1: 1 Hz, amplitude 1*10-300",
                    "wave 2: 1.234567 Hz, amplitude -2.5*10-300, phase 0.5 π", "sum", "-1.5*10-300",
                    "-1*10-300", "-5*10-301", "0", "5*10-301", "1*10-300", "1.5*10-300"}) +
               range(0, 10) + titles
        << QStringList{};
    QTest::newRow("the envelope") << QStringList{"--envelope"}
                                  << QStringList{"wave 1: 1 Hz, amplitude 1", "sum",
                                                 "envelope of the sum"}
                                  << QStringList{};
    QTest::newRow("wave 2 alone, in phase")
        << QStringList{"--wave1", "off", "--phase", "0", "--frequency2", "2.5"}
        << QStringList{"wave 2: 2.5 Hz, amplitude 1, phase 0"} +
               typeset({"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8",
                        "1.0"}) +
               range(0, 10) + titles
        << QStringList{"sum", "wave 1"};
}

void TestReportExport::pdfTextHasEveryLabelAndTheLegend()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    if (m_pdftotext.isEmpty())
        WAVE_SKIP_MISSING("pdftotext is not installed (poppler-utils): the PDF's text is not read");

    const QString pdf = m_dir.filePath("text.pdf");
    QCOMPARE(run(Program,
                 options + QStringList{"--style", "report", "--size", "969x600", "--export", pdf})
                 .status,
             0);
    const Run text = run(m_pdftotext, {pdf, "-"});
    QCOMPARE(text.status, 0);
    const QStringList lines = textLines(text.out);
    for (const QString &line : present)
        QVERIFY2(lines.contains(line), qPrintable(line + " not in: " + lines.join(" | ")));
    for (const QString &word : absent)
        QVERIFY2(lines.filter(word).isEmpty(), qPrintable(word + " in: " + lines.join(" | ")));
}

void TestReportExport::pdfEmbedsItsFonts()
{
    if (m_pdffonts.isEmpty())
        WAVE_SKIP_MISSING("pdffonts is not installed (poppler-utils)");
    const QString pdf = m_dir.filePath("fonts.pdf");
    QCOMPARE(run(Program, {"--style", "report", "--export", pdf}).status, 0);
    const Run fonts = run(m_pdffonts, {pdf});
    QCOMPARE(fonts.status, 0);
    // name, type (words), encoding, emb, sub, uni, object, generation.
    const QStringList lines = textLines(fonts.out).mid(2);
    QVERIFY2(!lines.isEmpty(), fonts.out.constData());
    for (const QString &line : lines) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 8, qPrintable(line));
        QVERIFY2(columns.first().contains("Liberation"), qPrintable(line));
        QCOMPARE(columns[columns.size() - 5], QString("yes"));
    }
}

void TestReportExport::pdfPageSizes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("points");

    QTest::newRow("screen: the plot area, a point to a pixel") << QStringList{} << "969.00 417.00";
    QTest::newRow("screen, 1000 x 500 pixels")
        << QStringList{"--size", "1000x500"} << "1000.00 500.00";
    QTest::newRow("report: A4 landscape") << QStringList{"--style", "report"} << "842.00 595.00";
    QTest::newRow("report, 969 x 600 points")
        << QStringList{"--style", "report", "--size", "969x600"} << "969.00 600.00";
    QTest::newRow("report, letter: landscape")
        << QStringList{"--style", "report", "--size", "Letter"} << "792.00 612.00";
    QTest::newRow("report, millimetres as given: portrait")
        << QStringList{"--style", "report", "--size", "210x297mm"} << "595.00 842.00";
}

void TestReportExport::pdfPageSizes()
{
    QFETCH(QStringList, options);
    QFETCH(QString, points);
    if (m_pdfinfo.isEmpty())
        WAVE_SKIP_MISSING("pdfinfo is not installed (poppler-utils)");
    const QString pdf = m_dir.filePath("page.pdf");
    QCOMPARE(run(Program, options + QStringList{"--export", pdf}).status, 0);
    const Run info = run(m_pdfinfo, {"-box", pdf});
    QCOMPARE(info.status, 0);
    const QStringList box = textLines(info.out).filter("MediaBox:");
    QCOMPARE(box.size(), 1);
    const QStringList expected = QStringList{"0.00", "0.00"} + points.split(' ');
    QCOMPARE(box.first().split(' ', Qt::SkipEmptyParts).mid(1), expected);
}

void TestReportExport::svgLooksLikeThePngWithoutFonts_data()
{
    QTest::addColumn<QStringList>("options");

    QTest::newRow("the defaults") << QStringList{};
    // Bands of filled columns, striped where dashed, and thin dashes.
    QTest::newRow("440 and 442 Hz, the true curve and the envelope")
        << QStringList{"--frequency1", "440", "--frequency2", "442", "--true-curve", "--envelope"};
    QTest::newRow("1 Hz, the true curve and the envelope")
        << QStringList{"--true-curve", "--envelope"};
}

// The SVG's text is the glyphs' outlines: rendered where fontconfig finds no
// font at all, it still shows what the PNG shows.
void TestReportExport::svgLooksLikeThePngWithoutFonts()
{
    QFETCH(QStringList, options);
    const QString rsvg = tool("rsvg-convert");
    if (rsvg.isEmpty())
        WAVE_SKIP_MISSING("rsvg-convert is not installed (librsvg2-bin): the SVG is not rendered");
    const QString png = m_dir.filePath("figure.png");
    const QString svg = m_dir.filePath("figure.svg");
    QCOMPARE(run(Program, options + QStringList{"--style", "report", "--export", png}).status, 0);
    QCOMPARE(run(Program, options + QStringList{"--style", "report", "--export", svg}).status, 0);
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains("<text"));
    QVERIFY(!bytes.contains("font"));

    const QString config = m_dir.filePath("fonts.conf");
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>" +
               m_dir.filePath("fontcache").toUtf8() + "</cachedir>\n</fontconfig>\n");
    conf.close();
    QProcessEnvironment noFonts;
    noFonts.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    const QString fcList = tool("fc-list");
    if (!fcList.isEmpty())
        QCOMPARE(run(fcList, {}, noFonts).out, QByteArray());
    const QString rendered = m_dir.filePath("figure-rsvg.png");
    const Run render = run(rsvg, {svg, "-o", rendered}, noFonts);
    QCOMPARE(render.status, 0);

    const QImage fromSvg = readImage(rendered);
    const QImage fromPng = readImage(png);
    QCOMPARE(fromSvg.size(), QSize(969, 600));
    const QString inkDifference = inkDiffers(fromSvg, fromPng, ReportInks, qRgb(255, 255, 255), 1);
    QVERIFY2(inkDifference.isEmpty(), qPrintable(inkDifference));
    const QString colours = sharesDiffer(fromSvg, fromPng, ReportInks, qRgb(255, 255, 255));
    QVERIFY2(colours.isEmpty(), qPrintable(colours));
}

// What the window's Save would write after a frequency of 1e307 for wave 2 overflows
// its angle part way along: the legend names wave 1 and wave 2, which were
// drawn, and not the sum, which was not.
void TestReportExport::figureOfAPlotRefusedPartWay()
{
    if (m_pdftotext.isEmpty())
        WAVE_SKIP_MISSING("pdftotext is not installed (poppler-utils): the PDF's text is not read");
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    WaveSettings settings;
    settings.texts[2] = "1e307";
    QVERIFY_THROWS_EXCEPTION(PlotError, Module1::PlotWaves(settings, surface));
    const QString pdf = m_dir.filePath("refused.pdf");
    QVERIFY(writeReportPdf({surface.displayList(), FormLayout::plotSize()}, pdf));
    const QStringList lines = textLines(run(m_pdftotext, {pdf, "-"}).out);
    QVERIFY2(lines.contains("wave 1: 1 Hz, amplitude 1"), qPrintable(lines.join(" | ")));
    QVERIFY2(lines.contains(typeset({"wave 2: 1*10307 Hz, amplitude 1, phase 0.5 π"}).first()),
             qPrintable(lines.join(" | ")));
    QVERIFY2(!lines.contains("sum"), qPrintable(lines.join(" | ")));
}

// The window's markers, saved as a report: their times, the time between
// them and its inverse, as the status bar writes them, in the legend.
void TestReportExport::pdfLegendHasTheMarkers()
{
    if (m_pdftotext.isEmpty())
        WAVE_SKIP_MISSING("pdftotext is not installed (poppler-utils): the PDF's text is not read");
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    Module1::PlotWaves(WaveSettings{}, surface);
    const QString pdf = m_dir.filePath("markers.pdf");
    QVERIFY(writeReportPdf({surface.displayList(),
                            FormLayout::plotSize(),
                            1.0,
                            {.markers = {{'A', 0.875}, {'B', 1.375}}}},
                           pdf));
    const QString text = textLines(run(m_pdftotext, {pdf, "-"}).out).join(QLatin1Char(' '));
    QVERIFY2(
        text.contains(QStringLiteral("A: 0.875 s, B: 1.375 s, \u0394t: 0.5 s, 1/\u0394t: 2 Hz")),
        qPrintable(text));
    // Their letters over the frame.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^| )A( |$)"))) &&
                 text.contains(QRegularExpression(QStringLiteral("(^| )B( |$)"))),
             qPrintable(text));
}

void TestReportExport::reportLoadsOnlyTheOffscreenPlatform_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArrayList>("plugins");

    QTest::newRow("screen PDF: none") << QStringList{"--export", "loaded.pdf"} << QByteArrayList{};
    QTest::newRow("screen PNG: none") << QStringList{"--export", "loaded.png"} << QByteArrayList{};
    for (const char *format : {"png", "svg", "pdf"})
        QTest::addRow("report %s: the offscreen platform", format)
            << QStringList{"--style", "report", "--export", QStringLiteral("loaded.") + format}
            << QByteArrayList{"platforms/libqoffscreen.so"};
}

// The dynamic loader's own account of the files it opened: no image-format
// plug-in (nor Qt SVG's library with one) and no widgets on any export, and
// for the report style's fonts the offscreen platform alone.
void TestReportExport::reportLoadsOnlyTheOffscreenPlatform()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArrayList, plugins);
    for (QString &option : options)
        if (option.startsWith("loaded."))
            option = m_dir.filePath(option);
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const Run result = run(Program, options, debug);
    QCOMPARE(result.status, 0);
    QVERIFY(result.err.contains("file="));
    QByteArrayList loaded;
    for (const QByteArray &line : result.err.split('\n')) {
        const qsizetype at = line.indexOf("/plugins/");
        if (at >= 0 && line.contains("calling init:"))
            loaded << line.mid(at + 9).trimmed();
        if (line.contains("calling init:") && line.contains("libQt6Svg"))
            loaded << "libQt6Svg";
        // The window's module, and with it Qt Widgets, only for the window.
        if (line.contains("calling init:") &&
            (line.contains("libQt6Widgets") || line.contains("/window.so")))
            loaded << line.mid(line.lastIndexOf('/') + 1).trimmed();
    }
    QCOMPARE(loaded, plugins);
}

void TestReportExport::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("report PNG") << QStringList{"--style", "report", "--format", "png"};
    QTest::newRow("report SVG") << QStringList{"--style", "report", "--format", "svg"};
    QTest::newRow("report PDF") << QStringList{"--style", "report", "--format", "pdf"};
    QTest::newRow("screen PDF") << QStringList{"--format", "pdf"};
}

// Into a folder that is in fact a file: the message names the path, and
// nothing is written anywhere.
void TestReportExport::failedWriteLeavesNothing()
{
    QFETCH(QStringList, options);
    QTemporaryDir folder;
    QFile notAFolder(folder.filePath("notes"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString path = folder.filePath("notes/figure.out");
    const Run result = run(Program, options + QStringList{"--export", path});
    QCOMPARE(result.status, 1);
    QVERIFY2(result.err.startsWith(path.toLocal8Bit() + ": "), result.err.constData());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notes"});
    QCOMPARE(notAFolder.size(), 0);
}

void TestReportExport::detailTicksReadBack_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("titles"); // the time axes', top to bottom
    QTest::addColumn<QStringList>("firstTicks");
    QTest::addColumn<QStringList>("detailTicks");

    QTest::newRow("20 ms of the whole")
        << QStringList{"--detail", "5:5.02"} << QStringList{"time (s)", "time (ms)"} << range(0, 10)
        << QStringList{"5000", "5010", "5020"};
    QTest::newRow("1 us of 4 to 6 s")
        << QStringList{"--from", "4", "--to", "6", "--detail", "4.9999995:5.0000005"}
        << QStringList{"time (s)", typeset({"time - 5 s (\u00B5s)"}).front()}
        << QStringList{"4.0", "5.0", "6.0"} << typeset({"-0.4", "0.0", "0.5"});
    QTest::newRow("0.5 ms of 20 ms")
        << QStringList{"--from", "0.25", "--to", "0.27", "--detail", "0.2505:0.251"}
        << QStringList{"time (ms)", "time (\u00B5s)"} << QStringList{"250", "260", "270"}
        << QStringList{"250500", "250750", "251000"};
    QTest::newRow("2 to 6 s of the whole")
        << QStringList{"--detail", "2:6"} << QStringList{"time (s)", "time (s)"} << range(0, 10)
        << QStringList{"2.0", "4.0", "6.0"};
}

// Both frames' time axes read back from the PDF: each title, and under the
// frame above it its own ticks, the detail's in the unit that reads best.
void TestReportExport::detailTicksReadBack()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, firstTicks);
    QFETCH(QStringList, detailTicks);
    if (m_pdftotext.isEmpty())
        WAVE_SKIP_MISSING("pdftotext is not installed (poppler-utils): the PDF's text is not read");

    const QString pdf = m_dir.filePath("detail.pdf");
    QCOMPARE(
        run(Program, options + QStringList{"--frequency1", "440", "--frequency2", "442",
                                           "--true-curve", "--style", "report", "--export", pdf})
            .status,
        0);
    const Run text = run(m_pdftotext, {"-layout", pdf, "-"});
    QCOMPARE(text.status, 0);
    const QStringList lines = QString::fromUtf8(text.out).split('\n');
    qsizetype from = 0;
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const QString &title = titles[qsizetype(axis)];
        qsizetype at = from;
        while (at < lines.size() && !lines[at].contains(title))
            ++at;
        QVERIFY2(at < lines.size() && at > 0, qPrintable(title + " not in:\n" + lines.join('\n')));
        const QStringList labels = lines[at - 1].split(' ', Qt::SkipEmptyParts);
        for (const QString &tick : axis == 0 ? firstTicks : detailTicks)
            QVERIFY2(labels.contains(tick), qPrintable(tick + " not in: " + labels.join(' ')));
        from = at + 1;
    }
}

void TestReportExport::detailBracketAndCurvesWhereItsTimeIs_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("detail");

    QTest::newRow("2 to 6 s of the whole") << 0.0 << 10.0 << "2:6";
    QTest::newRow("20 ms of the whole, narrower than the bracket") << 0.0 << 10.0 << "0.115:0.135";
    QTest::newRow("the last 10 ms, at the frame's right edge") << 0.0 << 10.0 << "9.99:10";
    QTest::newRow("half a second of 2 s") << 0.0 << 2.0 << "0.1:0.6";
}

// Wave 1 alone at 2 Hz, from its samples: it crosses 0 at 0.125 s, between
// its samples at 0.1 and 0.15 s. The bracket under the first frame's time
// axis is centred on the detail, as wide as it or, where that is too narrow
// to see, wider; in the detail's frame the wave crosses the middle at
// 0.125 s.
void TestReportExport::detailBracketAndCurvesWhereItsTimeIs()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, detail);
    const double t0 = detail.section(':', 0, 0).toDouble();
    const double t1 = detail.section(':', 1, 1).toDouble();

    const QString png = m_dir.filePath("bracket.png");
    QCOMPARE(run(Program, {"--wave2", "off", "--frequency1", "2", "--style", "report", "--from",
                           QString::number(from), "--to", QString::number(to), "--detail", detail,
                           "--export", png})
                 .status,
             0);
    const QImage image = readImage(png);
    const std::vector<Frame> frames = framesOf(image);
    QCOMPARE(frames.size(), std::size_t(2));
    const Frame &whole = frames[0];
    const Frame &part = frames[1];
    QVERIFY(std::fabs(whole.left - part.left) <= 1 && std::fabs(whole.right - part.right) <= 1);
    QVERIFY(part.top > whole.bottom);

    // Under the first frame's bottom edge, clear of its row.
    std::pair<int, int> bracket{0, 0};
    for (int y = int(whole.bottom) + 2; y < int(whole.bottom) + 10; ++y) {
        const auto run = longestDarkRun(image, y);
        if (run.second - run.first > bracket.second - bracket.first)
            bracket = run;
    }
    const double x0 = whole.x(t0, from, to);
    const double x1 = whole.x(t1, from, to);
    const double width = bracket.second - bracket.first;
    const double centre = (bracket.first + bracket.second) / 2.0;
    QVERIFY2(width >= 8 && width >= x1 - x0 && width <= std::max(x1 - x0, 12.0) + 4,
             qPrintable(QStringLiteral("%1 wide for %2").arg(width).arg(x1 - x0)));
    if (x1 - x0 >= 12 || x1 < whole.right - 12)
        QVERIFY2(
            std::fabs(centre - (x0 + x1) / 2) <= 1.5,
            qPrintable(QStringLiteral("centred at %1, not %2").arg(centre).arg((x0 + x1) / 2)));
    else
        QVERIFY2(
            bracket.second <= whole.right + 2 && bracket.second >= whole.right - 2,
            qPrintable(QStringLiteral("ends at %1, not %2").arg(bracket.second).arg(whole.right)));

    if (!(t0 < 0.125 && t1 > 0.125))
        return;
    const int column = int(std::lround(part.x(0.125, t0, t1)));
    const QRgb blue = rgb(ReportStyle::Wave1Colour);
    double nearest = image.height();
    for (int y = int(part.top) + 2; y < int(part.bottom) - 1; ++y)
        if (ink(image.pixel(column, y), qRgb(255, 255, 255)) > 128 &&
            inkOf(image.pixel(column, y), {blue, qRgb(0, 0, 0)}, qRgb(255, 255, 255)) == 0)
            nearest = std::min(nearest, std::fabs(y - (part.top + part.bottom) / 2));
    QVERIFY2(nearest <= 2, qPrintable(QString::number(nearest)));
}

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
