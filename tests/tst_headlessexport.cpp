// The command line's export in this very process, with no application object
// of any kind, in a test linked against the command-line library alone: what
// an export on a machine without a display rests on.
#include "commandexport.h"
#include "commandline.h"
#include "fontconfigfile.h"
#include "loadedobjects.h"
#include "module1.h"
#include "picturerenderer.h"
#include "plotsurface.h"
#include "wavesettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

// The plot area's size in logical pixels, which an export is drawn at.
constexpr QSize PlotSize(969, 417);

} // namespace

class TestHeadlessExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writes_data();
    void writes();
    void trueCurveIsTheRenderersPicture();
    void refusalWritesNothing();
    void reportFonts_data();
    void reportFonts();
    // Last, so that whatever the exports loaded is counted too.
    void loadsNoWidgets();

private:
    int exportWith(const QStringList &options);

    QTemporaryDir m_dir;
};

void TestHeadlessExport::initTestCase()
{
    QVERIFY(!QCoreApplication::instance());
    QVERIFY(m_dir.isValid());
}

int TestHeadlessExport::exportWith(const QStringList &options)
{
    CommandLine commandLine;
    if (commandLine.parse(QStringList{"wave-interference"} + options) != CommandLine::Result::Run)
        return -1;
    return exportFromCommandLine(commandLine.options());
}

void TestHeadlessExport::writes_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("imageSize"); // invalid for the text formats
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("png") << QStringList{} << "a.png" << PlotSize << QByteArray("\x89PNG");
    QTest::newRow("png at ratio 2")
        << QStringList{"--pixel-ratio", "2"} << "b.png" << PlotSize * 2 << QByteArray("\x89PNG");
    QTest::newRow("svg") << QStringList{} << "c.svg" << QSize() << QByteArray("<?xml");
    QTest::newRow("csv, wave 2 off") << QStringList{"--wave2", "off"} << "d.csv" << QSize()
                                     << QByteArray("x,wave 1,wave 2,sum\n");
    QTest::newRow("pdf") << QStringList{} << "e.pdf" << QSize() << QByteArray("%PDF-");
    // The report style starts an application of its own for its fonts, and
    // leaves none behind.
    QTest::newRow("report png") << QStringList{"--style", "report"} << "f.png" << QSize(969, 600)
                                << QByteArray("\x89PNG");
    QTest::newRow("report svg, twice the size")
        << QStringList{"--style", "report", "--size", "1938x1200"} << "g.svg" << QSize()
        << QByteArray("<?xml");
    QTest::newRow("report pdf") << QStringList{"--style", "report"} << "h.pdf" << QSize()
                                << QByteArray("%PDF-");
    QTest::newRow("png, true curve and envelope at ratio 2")
        << QStringList{"--true-curve", "--envelope", "--pixel-ratio", "2"} << "e.png"
        << PlotSize * 2 << QByteArray("\x89PNG");
    QTest::newRow("csv, true curve") << QStringList{"--true-curve"} << "f.csv" << QSize()
                                     << QByteArray("t_start (s),t_end (s),wave 1 min,");
}

// The layers asked for reach the renderer: 21 Hz as it is, not as 1 Hz.
void TestHeadlessExport::trueCurveIsTheRenderersPicture()
{
    const QString path = m_dir.filePath("true.png");
    const QStringList settings{"--frequency1", "21", "--wave2", "off"};
    QCOMPARE(exportWith(settings + QStringList{"--true-curve", "--export", path}), 0);
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);

    PlotSurface surface{QSizeF(PlotSize)};
    Module1::PlotWaves(WaveSettings::of("21", "1", "1", "1", "0.5", 1, 0), surface);
    QCOMPARE(written,
             PictureRenderer::image(surface.displayList(), PlotSize, 1, {.trueCurve = true}));
    QVERIFY(written != PictureRenderer::image(surface.displayList(), PlotSize, 1));
}

void TestHeadlessExport::writes()
{
    QFETCH(QStringList, options);
    QFETCH(QString, file);
    QFETCH(QSize, imageSize);
    QFETCH(QByteArray, start);

    const QString path = m_dir.filePath(file);
    QCOMPARE(exportWith(options + QStringList{"--export", path}), 0);
    QVERIFY(!QCoreApplication::instance());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.startsWith(start));
    if (imageSize.isValid())
        QCOMPARE(QImage::fromData(bytes, "PNG").size(), imageSize);
    else
        QVERIFY(bytes.size() > 1000);
}

void TestHeadlessExport::refusalWritesNothing()
{
    const QString path = m_dir.filePath("refused.png");
    QCOMPARE(exportWith({"--amplitude1", "0", "--wave2", "off", "--export", path}), 1);
    QVERIFY(!QFile::exists(path));
}

void TestHeadlessExport::reportFonts_data()
{
    QTest::addColumn<QByteArray>("variable"); // set for the case, or empty
    QTest::addColumn<bool>("fileAlone");

    QTest::newRow("found in the data folders") << QByteArray() << true;
    QTest::newRow("the user's own configuration") << QByteArray("FONTCONFIG_FILE") << false;
    QTest::newRow("not in the data folders") << QByteArray("XDG_DATA_DIRS") << false;
}

// Where the family's file is found, fontconfig knows that file and no other
// font; elsewhere fontconfig is left alone, and the text is set all the same.
void TestHeadlessExport::reportFonts()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, fileAlone);

    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    if (!variable.isEmpty()) {
        qputenv(variable, variable == "FONTCONFIG_FILE" ? QByteArray("/etc/fonts/fonts.conf")
                                                        : QFile::encodeName(empty.path()));
        if (variable == "XDG_DATA_DIRS")
            qputenv("XDG_DATA_HOME", QFile::encodeName(empty.path()));
    }
    const auto restore = qScopeGuard([] {
        qunsetenv("FONTCONFIG_FILE");
        qunsetenv("XDG_DATA_DIRS");
        qunsetenv("XDG_DATA_HOME");
    });

    QCOMPARE(useReportFontFile(), fileAlone);
    if (fileAlone) {
        FcConfig *config = FcConfigGetCurrent();
        const FcFontSet *system = FcConfigGetFonts(config, FcSetSystem);
        QVERIFY(!system || system->nfont == 0);
        const FcFontSet *added = FcConfigGetFonts(config, FcSetApplication);
        QVERIFY(added && added->nfont == 1);
        FcChar8 *family = nullptr;
        QCOMPARE(FcPatternGetString(added->fonts[0], FC_FAMILY, 0, &family), FcResultMatch);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(family)), QByteArray("Liberation Sans"));
    }

    const QString path = m_dir.filePath("fonts.pdf");
    QCOMPARE(exportWith({"--style", "report", "--export", path}), 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.contains("+LiberationSans"));
    QVERIFY(pdf.contains("/FontFile2"));
}

// Linked with --no-as-needed, so that a widgets library anywhere in the
// command-line library's dependencies would be loaded here at start.
void TestHeadlessExport::loadsNoWidgets()
{
    const QStringList objects = loadedObjects();
    QVERIFY(objects.filter("libQt6Core.so").size() == 1);
    QVERIFY2(objects.filter("libQt6Widgets").isEmpty(), qPrintable(objects.join('\n')));
}

QTEST_APPLESS_MAIN(TestHeadlessExport)
#include "tst_headlessexport.moc"
