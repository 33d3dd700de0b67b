/*
 * Writes figures that carry a Setup, as PNG, SVG, PDF and WAV, and checks that the same Setup
 * comes back out of them. A name goes through oddSetup() to a Setup, written() plots and exports
 * it in memory, save() puts the bytes in the temporary folder, and SetupFile::load() or an outside
 * tool reads them there. Two further tests take the carried setup out of the bytes again to find
 * the plain file, and check that each example setup shows what its name promises.
 */
#include "exportformat.h"
#include "figuresetup.h"
#include "formlayout.h"
#include "module1.h"
#include "ploterror.h"
#include "plotseries.h"
#include "plotsurface.h"
#include "setupfile.h"
#include "setuppicture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts from a default Setup and changes only what the named case needs. A name that matches no
// branch gives the default Setup without complaint, so a misspelt name would test less than it
// seems to.
Setup oddSetup(const char *name)
{
    Setup s;
    const QByteArray n(name);
    if (n == "empty fields") {
        s.texts = {QString(), QString(), QString(), QString(), QString()};
    } else if (n == "1e999 and 2Hz") {
        // The texts are kept as typed, so a number too large for a double and one with a unit have
        // to come back as the same characters and not as parsed values.
        s.texts[1] = QStringLiteral("1e999");
        s.texts[2] = QStringLiteral("2Hz");
    } else if (n == "unicode") {
        // XML needs < and & escaped and does not allow ]]> in plain text; the note sign is two
        // UTF-16 units and four bytes of UTF-8.
        s.description = QStringLiteral("Schwebung — „atmet“ <&> ]]> 🎵");
        // A line break and a tab inside a field, then outer blanks, a backslash and an equals
        // sign: a reader that splits lines, trims or cuts at the equals sign would lose some of
        // them.
        s.texts[0] = QStringLiteral("1,5 Hz\n\t½");
        s.texts[4] = QStringLiteral("  0.25 \\ = ");
    } else if (n == "every view on") {
        s.texts = {QStringLiteral("440"), QStringLiteral("1"), QStringLiteral("442"),
                   QStringLiteral("1"), QStringLiteral("0")};
        s.style = SetupStyle::Report;
        s.trueCurve = true;
        s.envelope = true;
        // Eighths are exact in binary, so the markers can come back equal to the last bit.
        s.markerA = 0.125;
        s.markerB = 0.625;
    } else if (n == "wave 2 alone, screen, markers") {
        // One wave off and only marker A set, so a marker that is not set has to come back as not
        // set.
        s.waves = {false, true};
        s.markerA = 2.5;
    }
    return s;
}

// Each name is looked up by oddSetup(), so a name added here needs its own branch there.
constexpr std::array<const char *, 5> OddSetups{"empty fields", "1e999 and 2Hz", "unicode",
                                                "every view on", "wave 2 alone, screen, markers"};

// The picture a setup makes, as the command line's export draws it; none
// when the plot is refused (the file then holds nothing, and has no setup).
std::unique_ptr<PlotSurface> plotted(const Setup &setup)
{
    // Made before the try, so that a refused plot still returns a surface and callers need no null
    // check.
    auto surface = std::make_unique<PlotSurface>(QSizeF(FormLayout::plotSize()));
    try {
        Module1::PlotWaves(SetupPicture::settingsOf(setup), *surface);
    } catch (const PlotError &) {
    }
    return surface;
}

// The bytes of a figure of the setup, empty when the export fails. The style is the setup's own
// unless one is given, and withSetup decides only whether the file carries the setup, not how the
// picture is drawn.
QByteArray written(ExportFormat format, const Setup &setup, bool withSetup,
                   std::optional<ExportStyle> style = {})
{
    const auto surface = plotted(setup);
    ExportPicture picture{surface->displayList(), FormLayout::plotSize(), 1.0,
                          SetupPicture::layersOf(setup)};
    if (withSetup)
        picture.setup = setup;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeExport(format, style.value_or(SetupPicture::styleOf(setup)), picture, buffer))
        return {};
    return buffer.data();
}

// The program's standard output, or nothing when it does not finish within 30 seconds or ends with
// another code than 0. An empty answer then fails the caller's comparison.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The tool's full path, or an empty string when it is not on the PATH; callers test for that
// before they run it.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

// The rows share one temporary folder, so a figure saved under a name used before replaces the
// earlier one. Each test reads its file back before the next row writes.
class TestFigureSetup : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void figuresGiveTheirSetupBack_data();
    void figuresGiveTheirSetupBack();
    void standardToolsFindIt_data();
    void standardToolsFindIt();
    void withoutASetupTheFileIsAsBefore_data();
    void withoutASetupTheFileIsAsBefore();
    void examplesTeach_data();
    void examplesTeach();

private:
    // Gives the path written, or an empty string when the file cannot be opened or takes fewer
    // bytes. The QFile closes on return, which writes out its buffer before the caller reads the
    // path.
    QString save(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

void TestFigureSetup::figuresGiveTheirSetupBack_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<Setup>("setup");
    // Four formats by five setups make 20 rows.
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Wav})
        for (const char *name : OddSetups)
            QTest::addRow("%s, %s", qPrintable(exportSuffix(format)), name)
                << format << oddSetup(name);
}

void TestFigureSetup::figuresGiveTheirSetupBack()
{
    QFETCH(ExportFormat, format);
    QFETCH(Setup, setup);
    const QByteArray bytes = written(format, setup, true);
    if (bytes.isEmpty()) {
        // 1e999 refuses the plot, and there is no sound of nothing.
        QVERIFY(QByteArray("1e999") == setup.texts[1].toLatin1() || format == ExportFormat::Wav);
        // There is nothing to read back, so the row ends here as passed. For PNG, SVG and PDF this
        // is reached only by the setup with 1e999.
        return;
    }
    const QString path = save(QStringLiteral("figure.") + exportSuffix(format), bytes);
    const SetupResult read = SetupFile::load(path);
    QVERIFY(read);
    QCOMPARE(*read.setup, setup);
    QVERIFY(read.notes.isEmpty());
    // The same picture again.
    QCOMPARE(written(ExportFormat::Png, *read.setup, false),
             written(ExportFormat::Png, setup, false));
}

void TestFigureSetup::standardToolsFindIt_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<ExportStyle>("style");
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Wav})
        for (const ExportStyle style : {ExportStyle::Screen, ExportStyle::Report})
            if (format != ExportFormat::Wav || style == ExportStyle::Screen)
                QTest::addRow("%s, %s", qPrintable(exportSuffix(format)),
                              qPrintable(exportStyleName(style)))
                    << format << style;
}

void TestFigureSetup::standardToolsFindIt()
{
    QFETCH(ExportFormat, format);
    QFETCH(ExportStyle, style);
    const Setup setup = oddSetup("unicode");
    // The setup as SetupFile writes it is the expected text in each format, byte for byte.
    const QByteArray text = SetupFile::write(setup);
    const QString path =
        save(QStringLiteral("figure.") + exportSuffix(format), written(format, setup, true, style));
    QVERIFY(!path.isEmpty());
    switch (format) {
    case ExportFormat::Png: {
        // libpng, through Qt's reader, which drops a chunk whose CRC is wrong.
        const QImage image(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.text(QLatin1String(FigureSetup::PngKeyword)).toUtf8(), text);
        break;
    }
    case ExportFormat::Svg: {
        if (tool("xmllint").isEmpty())
            QSKIP("xmllint is not installed");
        // The elements of an SVG are in a namespace, and a bare name in XPath 1.0 matches only
        // elements in none, hence local-name(). string() gives the text with its XML escapes
        // undone, so it can be compared with the text as written.
        const QByteArray found =
            run(tool("xmllint"),
                {QStringLiteral("--xpath"),
                 QStringLiteral("string(/*[local-name()='svg']/*[local-name()='metadata']/"
                                "*[namespace-uri()='%1' and local-name()='setup'])")
                     .arg(QLatin1String(FigureSetup::XmlNamespace)),
                 path});
        // xmllint ends what it prints with a newline of its own.
        QCOMPARE(found, text + '\n');
        break;
    }
    case ExportFormat::Pdf: {
        if (tool("pdfinfo").isEmpty())
            QSKIP("pdfinfo is not installed");
        const QByteArray meta = run(tool("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY(meta.contains("<x:xmpmeta"));
        // Our own reader is run on the metadata that pdfinfo extracted, not on the PDF, so both
        // have to agree on where the setup is.
        QCOMPARE(FigureSetup::textIn(FigureSetup::Kind::Pdf, meta), text);
        QVERIFY(meta.contains("<xmp:CreatorTool>wave-interference</xmp:CreatorTool>"));
        // The description has to be there in escaped form too: its <&> is looked for as
        // &lt;&amp;&gt;.
        QVERIFY(meta.contains(setup.description.toHtmlEscaped().toUtf8()));
        const QByteArray info = run(tool("pdfinfo"), {path});
        // MultilineOption lets ^ and $ match at each line of the output, and " +" takes up the
        // blanks pdfinfo pads its columns with.
        QVERIFY(QString::fromUtf8(info).contains(
            QRegularExpression(QStringLiteral("^Title: +Interference of two cosine waves$"),
                               QRegularExpression::MultilineOption)));
        QVERIFY(QString::fromUtf8(info).contains(QRegularExpression(
            QStringLiteral("^Creator: +wave-interference$"), QRegularExpression::MultilineOption)));
        break;
    }
    default: {
        // Debian 12's SoX reads only ICRD and ISFT of a LIST/INFO chunk, so its
        // `--i -a` shows no ICMT: the chunks are walked here as RIFF lays them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The size in bytes 4 to 7 leaves out the eight bytes of "RIFF" and of the size itself, so
        // a file of 1000 bytes says 992.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
        QByteArray comment;
        // The first chunk starts at 12, after "RIFF", the size and "WAVE". The walk stops when
        // fewer than the eight bytes of a chunk header remain.
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            // In a LIST chunk at `at`, INFO is at +8, the first entry's name at +12, its size at
            // +16 and its text at +20. ICMT is found only as the first entry of its list.
            if (bytes.mid(at, 4) == "LIST" && bytes.mid(at + 8, 4) == "INFO" &&
                bytes.mid(at + 12, 4) == "ICMT")
                comment =
                    bytes.mid(at + 20, qFromLittleEndian<quint32>(bytes.constData() + at + 16));
            // A chunk of odd size is followed by a pad byte that its size does not count: size 5
            // moves on by 8 + 5 + 1 = 14. Without it the walk would read later headers one byte
            // off.
            at += 8 + size + (size & 1);
        }
        // The text of an INFO entry ends with a zero byte, which its size counts.
        QCOMPARE(comment, text + '\0');
        // A reader of sound still finds the samples, all of them.
        if (!tool("sox").isEmpty())
            QCOMPARE(
                run(tool("sox"), {QStringLiteral("--i"), QStringLiteral("-s"), path}).trimmed(),
                QByteArray("480000"));
        break;
    }
    }
}

void TestFigureSetup::withoutASetupTheFileIsAsBefore_data()
{
    QTest::addColumn<ExportFormat>("format");
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Wav})
        QTest::newRow(qPrintable(exportSuffix(format))) << format;
}

void TestFigureSetup::withoutASetupTheFileIsAsBefore()
{
    QFETCH(ExportFormat, format);
    const Setup setup = oddSetup("every view on");
    // Both files are given the Screen style, so that they differ in the carried setup alone.
    const QByteArray plain = written(format, setup, false, ExportStyle::Screen);
    const QByteArray carrying = written(format, setup, true, ExportStyle::Screen);
    QVERIFY(!plain.isEmpty());
    // No setup has to read as no value, which is not the same as an empty text.
    QCOMPARE(FigureSetup::textIn(*FigureSetup::kindOf(plain), plain), std::nullopt);
    if (format == ExportFormat::Pdf)
        return; // its dates and cross-references move with the metadata
    const QByteArray text = SetupFile::write(setup);
    // What carries the setup is all that was added.
    QByteArray stripped = carrying;
    if (format == ExportFormat::Png) {
        // A PNG chunk starts with its four-byte length, so it begins four bytes before its type.
        const qsizetype chunk = stripped.indexOf("iTXt") - 4;
        // 12 is length, type and CRC at four bytes each. The 5 are the zero after the keyword, the
        // compression flag and method, and the zeros that end the empty language tag and the empty
        // translated keyword; the text follows uncompressed.
        stripped.remove(chunk, 12 + qsizetype(qstrlen(FigureSetup::PngKeyword)) + 5 + text.size());
    } else if (format == ExportFormat::Svg) {
        // The blank before the tag and the newline after the closing one were added with it, so
        // both are cut out as well.
        const qsizetype from = stripped.indexOf(" <metadata");
        const QByteArray close("</metadata>\n");
        stripped.remove(from, stripped.indexOf(close) + close.size() - from);
    } else {
        // The setup comes after the sound, so cutting to the plain length drops it. The RIFF size
        // still counts it and is taken from the plain file.
        stripped.truncate(plain.size());
        stripped.replace(4, 4, plain.mid(4, 4));
    }
    QCOMPARE(stripped, plain);
}

void TestFigureSetup::examplesTeach_data()
{
    QTest::addColumn<QString>("path");
    const QDir examples(QStringLiteral(WAVE_EXAMPLES));
    const QStringList names = examples.entryList({QStringLiteral("*.wave")}, QDir::Files);
    // The list is fixed on purpose: a new example fails here until it is named, and it then needs
    // its own branch in examplesTeach().
    QCOMPARE(names, (QStringList{"aliasing.wave", "beats.wave", "constructive.wave",
                                 "destructive.wave", "tuning-forks.wave"}));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << examples.filePath(name);
}

void TestFigureSetup::examplesTeach()
{
    QFETCH(QString, path);
    const SetupResult read = SetupFile::load(path);
    QVERIFY(read);
    QVERIFY(read.notes.isEmpty());
    const Setup &setup = *read.setup;
    QVERIFY(setup.description.endsWith(QLatin1Char('.')));

    // It plots, and every figure of it opens as it.
    const auto surface = plotted(setup);
    const std::vector<PlotSeries> series = seriesOf(surface->displayList());
    // The order is wave 1, wave 2, sum, and the indexing below depends on there being three. The
    // tuning forks' true curve and envelope therefore do not count as series.
    QCOMPARE(series.size(), std::size_t(3));
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Wav}) {
        const QString figure =
            save(QStringLiteral("example.") + exportSuffix(format), written(format, setup, true));
        QVERIFY(!figure.isEmpty());
        const SetupResult again = SetupFile::load(figure);
        QVERIFY(again);
        QCOMPARE(*again.setup, setup);
    }

    // And it shows what it says it shows.
    const auto &wave1 = series[0].points;
    const auto &wave2 = series[1].points;
    const auto &sum = series[2].points;
    // The greatest distance from zero between `from` and `to`, both ends included, and 0 when no
    // point lies there.
    const auto largest = [](const std::vector<PlotSeries::Point> &points, float from, float to) {
        float most = 0;
        for (const auto &p : points)
            if (p.x >= from && p.x <= to)
                most = std::max(most, std::abs(p.y));
        return most;
    };
    const QString name = QFileInfo(path).completeBaseName();
    if (name == QLatin1String("constructive")) {
        QVERIFY(std::abs(largest(sum, 0, 10) - 2 * largest(wave1, 0, 10)) < 1e-3);
    } else if (name == QLatin1String("destructive")) {
        // Wave 1 has to swing by itself, so that the flat sum below is two waves cancelling and
        // not two waves of nothing.
        QVERIFY(largest(wave1, 0, 10) > 0.99f);
        QVERIFY(largest(sum, 0, 10) < 1e-5f);
    } else if (name == QLatin1String("beats")) {
        // Two waves of amplitude 1 that start in step, with frequencies 0.1 apart, add up to 2 at
        // the start and cancel at 5. At 4.5 their envelope is 2 * cos(0.45 * pi), about 0.31,
        // which is under the limit of 0.4.
        QVERIFY(largest(sum, 0, 0.5) > 1.9f);
        QVERIFY(largest(sum, 4.5, 5.5) < 0.4f);
    } else if (name == QLatin1String("tuning-forks")) {
        QVERIFY(setup.trueCurve && setup.envelope);
        QVERIFY(setup.markerA && setup.markerB);
        // Two tones beat once in 1 / |f2 - f1|, so 440 and 442 give 0.5, and the markers have to
        // stand that far apart.
        const double beat = 1 / std::abs(setup.texts[2].toDouble() - setup.texts[0].toDouble());
        QCOMPARE(*setup.markerB - *setup.markerA, beat);
    } else {
        QCOMPARE(name, QStringLiteral("aliasing"));
        QVERIFY(setup.texts[0].toDouble() >= 20);
        // At the sampled points the fast wave cannot be told from wave 2 except by its double
        // height. Points are compared by index, so both waves need to be sampled at the same
        // places.
        for (std::size_t i = 0; i < wave1.size(); ++i)
            QVERIFY(std::abs(wave1[i].y - 2 * wave2[i].y) < 1e-3f);
    }
}

QTEST_MAIN(TestFigureSetup)
#include "tst_figuresetup.moc"
