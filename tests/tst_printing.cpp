// Printing and PDF from the window, through the printing module the program
// loads on first use. Run through tests/cups-run.sh, which starts a CUPS of
// the test's own with a cups-pdf queue: what is printed there is a PDF file,
// read back with poppler's tools.

#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "missing.h"
#include "plotmenu.h"
#include "printingmodule.h"
#include "saveservice.h"
#include "wavedocument.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>
#include <utility>

// In the test function itself, so that a skip or a failure ends it: without
// the test's own CUPS nothing may be printed, least of all on the machine's.
#define REQUIRE_CUPS()                                                                             \
    do {                                                                                           \
        if (qEnvironmentVariableIsSet("WAVE_CUPS_SKIP"))                                           \
            WAVE_SKIP_MISSING(qEnvironmentVariable("WAVE_CUPS_SKIP"));                             \
        QVERIFY2(qEnvironmentVariableIsSet("WAVE_PRINTER") &&                                      \
                     qEnvironmentVariableIsSet("CUPS_SERVER"),                                     \
                 "run this test through tests/cups-run.sh");                                       \
    } while (false)

namespace {

// A program's standard output, or nothing when it fails.
std::optional<QByteArray> output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// pdfinfo's "Key: value" lines.
QMap<QString, QString> pdfInfo(const QString &path)
{
    QMap<QString, QString> info;
    for (const QByteArray &line : output("pdfinfo", {path}).value_or("").split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            info.insert(QString::fromUtf8(line.left(colon)),
                        QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    return info;
}

// The first page at a low resolution, as poppler draws it.
QImage pageImage(const QString &path, const QString &folder)
{
    const QString stem = QDir(folder).filePath("page");
    if (!output("pdftoppm", {"-r", "40", "-png", "-singlefile", path, stem}))
        return {};
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

struct Colours
{
    int red = 0, green = 0, white = 0, black = 0;
};

// How many pixels are near the plot's colours. Printing may pass the page
// through PostScript and back, which shifts colours a little.
Colours coloursOf(const QImage &image)
{
    Colours c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            if (r > 170 && g < 110 && b < 110)
                ++c.red;
            else if (g > 170 && r < 110 && b < 110)
                ++c.green;
            else if (r > 230 && g > 230 && b > 230)
                ++c.white;
            else if (r < 30 && g < 30 && b < 30)
                ++c.black;
        }
    }
    return c;
}

// One page with the report figure on it: white paper with the blue and the
// vermilion curves and, where the text survived as text (the program's own
// PDF; cups-pdf turns it into outlines), the legend naming the defaults'
// series and the time axis numbered to 10. With the true curve of 440 and
// 442 Hz, wave 2's band covers a share of the page that its line would not.
void checkReportPage(const QString &path, bool withText, bool bands = false)
{
    const QMap<QString, QString> info = pdfInfo(path);
    QCOMPARE(info.value("Pages"), QString("1"));
    if (withText) {
        const QString text = QString::fromUtf8(output("pdftotext", {path, "-"}).value_or(""));
        for (const QString &expected :
             {QString("wave 1: 1 Hz, amplitude 1"), QString("wave 2: 1 Hz, amplitude 1, phase 0.5"),
              QString("sum"), QString("10")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text));
    }
    QTemporaryDir folder;
    const QImage page = pageImage(path, folder.path());
    QVERIFY(!page.isNull());
    int white = 0;
    int blue = 0;
    int vermilion = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            white += r > 230 && g > 230 && b > 230;
            blue += r < 80 && g > 70 && g < 160 && b > 130;
            vermilion += r > 170 && g > 50 && g < 140 && b < 80;
        }
    }
    const int pixels = page.width() * page.height();
    // The sum's band, black, covers a third of the paper.
    QVERIFY2(white > pixels / (bands ? 3 : 2) && blue > 20 &&
                 vermilion > (bands ? pixels / 100 : 20),
             qPrintable(QString("white %1 of %2, blue %3, vermilion %4")
                            .arg(white)
                            .arg(pixels)
                            .arg(blue)
                            .arg(vermilion)));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Moves the file cups-pdf writes for the job just sent, once the job has
// been through the filters, to `path`, and returns it: cups-pdf names the
// file after the job's title, so the next job would write over it. Empty
// unless exactly one came (its folder is emptied before each test).
QString takePrinted(const QString &path)
{
    const QString printed = qEnvironmentVariable("WAVE_PRINTED");
    const QString printer = qEnvironmentVariable("WAVE_PRINTER");
    QStringList files;
    const auto done = [&] {
        files = filesIn(printed);
        return !files.isEmpty() &&
               output("lpstat", {"-o", printer}).value_or("-").trimmed().isEmpty();
    };
    if (!QTest::qWaitFor(done, 60'000) || files.size() != 1)
        return {};
    return QFile::rename(QDir(printed).filePath(files[0]), path) ? path : QString();
}

// The preview dialog's Print button, as Qt lays it out in its toolbar.
QWidget *printButtonOf(QPrintPreviewDialog *dialog)
{
    const QString caption = QPrintPreviewDialog::tr("Print");
    for (QAction *action : dialog->findChildren<QAction *>()) {
        if (action->text() != caption)
            continue;
        for (QToolBar *toolBar : dialog->findChildren<QToolBar *>())
            if (QWidget *button = toolBar->widgetForAction(action))
                return button;
    }
    return nullptr;
}

// The preview as the user sees it, once it shows the page; null if it does
// not come.
QPrintPreviewDialog *openPreview()
{
    QPrintPreviewDialog *dialog = nullptr;
    const auto shown = [&dialog] {
        dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        auto *preview = dialog ? dialog->findChild<QPrintPreviewWidget *>() : nullptr;
        return preview && preview->pageCount() > 0;
    };
    return QTest::qWaitFor(shown, 10'000) ? dialog : nullptr;
}

// Where the page goes: Export PDF…'s file dialog, or a printer (or file)
// chosen through Print… or through the preview's Print.
enum class Route
{
    Export,
    Print,
    Preview
};

} // namespace

Q_DECLARE_METATYPE(Route)

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void moduleIsLoadedOnlyToPrint();
    void programFindsItsModule();
    void printsOnARealQueue_data();
    void printsOnARealQueue();
    void previewPrintsThePagePrintPrints();
    void printerThatCannotTakeThePageIsNamed_data();
    void printerThatCannotTakeThePageIsNamed();
    void cancelledPrintDoesNothing();
    void previewShowsOnePage();
    void previewStaysOpenWhenPrintIsCancelled();
    void pdfIsWrittenWhole_data();
    void pdfIsWrittenWhole();
    void exportedPdfIsTheCommandLines_data();
    void exportedPdfIsTheCommandLines();
    void saveImageWritesPdfWhenAsked_data();
    void saveImageWritesPdfWhenAsked();
    void pdfFailureNamesTheFileAndLeavesNothing_data();
    void pdfFailureNamesTheFileAndLeavesNothing();
    void missingModuleIsAMessage();

private:
    void plot();
    // Prints with the chooser given in place of the print dialog, from
    // File ▸ Print… or from the preview's Print button.
    void printWith(const Printing::PrinterChooser &chooser, Route route = Route::Print);
    void writePdf(Route route, const QString &path);

    std::unique_ptr<MainWindow> m_window;
    PlotMenu *m_menu = nullptr;
    SaveService *m_save = nullptr;
    QStringList m_warnings;
    SaveService::FileChoice m_answer;
};

void TestPrinting::init()
{
    if (qEnvironmentVariableIsSet("WAVE_PRINTED")) {
        QDir printed(qEnvironmentVariable("WAVE_PRINTED"));
        for (const QString &file : filesIn(printed.path()))
            printed.remove(file);
    }
    m_warnings.clear();
    m_answer = {};
    m_window = std::make_unique<MainWindow>();
    Form1 *form = m_window->form();
    form->setWarningPresenter(
        [this](QWidget *, const QString &, const QString &message) { m_warnings << message; });
    m_menu = form->plotMenu();
    m_save = form->saveService();
    m_save->setPrintingModulePath(QStringLiteral(WAVE_PRINTING_MODULE));
    m_save->setFileDialogPresenter(
        [this](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return m_answer;
        });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPrinting::cleanup()
{
    m_window.reset();
}

void TestPrinting::plot()
{
    QTest::mouseClick(m_window->form()->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
}

void TestPrinting::printWith(const Printing::PrinterChooser &chooser, Route route)
{
    m_save->setPrinterChooser(chooser);
    if (route != Route::Preview) {
        m_menu->printAction()->trigger();
        return;
    }
    bool clicked = false;
    bool askedByQt = false;
    QTimer::singleShot(0, this, [&clicked, &askedByQt] {
        QPrintPreviewDialog *dialog = openPreview();
        QWidget *button = dialog ? printButtonOf(dialog) : nullptr;
        QVERIFY(button);
        // Qt's own Print would ask with its print dialog, not the chooser.
        QTimer watch;
        connect(&watch, &QTimer::timeout, &watch, [&askedByQt] {
            if (auto *asking = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                askedByQt = true;
                asking->reject();
            }
        });
        watch.start(50);
        QTest::mouseClick(button, Qt::LeftButton);
        clicked = true;
        // Whatever became of the page, the preview has closed.
        if (dialog->isVisible()) {
            dialog->reject();
            QFAIL("the preview stayed open after printing");
        }
    });
    m_menu->printPreviewAction()->trigger();
    QVERIFY2(clicked, "the preview's Print button was not clicked");
    QVERIFY2(!askedByQt, "the preview printed through Qt's own Print");
}

// The program itself, started as a user would: Qt's print support is not
// among the libraries it has loaded once its window is up.
void TestPrinting::moduleIsLoadedOnlyToPrint()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WAVE_PROGRAM), {"--plot"});
    QVERIFY(program.waitForStarted());
    const QString maps = QStringLiteral("/proc/%1/maps").arg(program.processId());
    QString mapped;
    // The platform plug-in is loaded by the application object, well after
    // every library the program links.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(maps);
            mapped = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            return mapped.contains("libqoffscreen");
        }(),
        30'000);
    program.kill();
    program.waitForFinished();
    QVERIFY2(!mapped.contains("PrintSupport"), "Qt's print support was loaded at start");
    QVERIFY(!mapped.contains("libcups"));
}

// Where the program looks is where the build put the module, as the package
// puts it beside the installed program.
void TestPrinting::programFindsItsModule()
{
    const QString folder = QFileInfo(QStringLiteral(WAVE_PROGRAM)).absolutePath();
    const QFileInfo found(PrintingModule::pathFrom(folder));
    QVERIFY2(found.exists(), qPrintable(found.filePath()));
    QCOMPARE(found.canonicalFilePath(),
             QFileInfo(QStringLiteral(WAVE_PRINTING_MODULE)).canonicalFilePath());
}

void TestPrinting::printsOnARealQueue_data()
{
    QTest::addColumn<bool>("trueCurve");

    QTest::newRow("the defaults") << false;
    QTest::newRow("440 and 442 Hz, the true curve") << true;
}

void TestPrinting::printsOnARealQueue()
{
    QFETCH(bool, trueCurve);
    REQUIRE_CUPS();
    if (trueCurve) {
        m_window->form()->Text1->setText(QStringLiteral("440"));
        m_window->form()->Text3->setText(QStringLiteral("442"));
        m_window->form()->document().setTrueCurve(true);
    }
    plot();
    const QString printer = qEnvironmentVariable("WAVE_PRINTER");
    printWith([&printer](QPrinter &target, QWidget *) {
        target.setPrinterName(printer);
        return true;
    });
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(m_window->statusBar()->currentMessage(), "Sent to the printer " + printer);
    QTemporaryDir folder;
    const QString page = takePrinted(folder.filePath("printed.pdf"));
    QVERIFY(!page.isEmpty());
    checkReportPage(page, false, trueCurve);
}

// The preview's Print button goes the way Print… does: the same page comes
// out of the queue.
void TestPrinting::previewPrintsThePagePrintPrints()
{
    REQUIRE_CUPS();
    plot();
    const QString printer = qEnvironmentVariable("WAVE_PRINTER");
    const auto toQueue = [&printer](QPrinter &target, QWidget *) {
        target.setPrinterName(printer);
        return true;
    };
    QTemporaryDir folder;
    printWith(toQueue);
    const QString printed = takePrinted(folder.filePath("print.pdf"));
    QVERIFY(!printed.isEmpty());

    m_window->statusBar()->clearMessage();
    printWith(toQueue, Route::Preview);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(m_window->statusBar()->currentMessage(), "Sent to the printer " + printer);
    const QString previewed = takePrinted(folder.filePath("preview.pdf"));
    QVERIFY(!previewed.isEmpty());
    checkReportPage(previewed, false);
    QCOMPARE(pdfInfo(previewed).value("Page size"), pdfInfo(printed).value("Page size"));
    const QImage page = pageImage(printed, folder.path());
    QVERIFY(!page.isNull());
    QVERIFY(pageImage(previewed, folder.path()) == page);
}

void TestPrinting::printerThatCannotTakeThePageIsNamed_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("removed");    // while choosing; else it refuses jobs
    QTest::addColumn<QString>("message"); // after "The printer NAME "
    const QString gone = "is not available; nothing was printed.";
    // What CUPS said comes in brackets, naming the queue.
    const QString refused = "did not take the picture (";
    QTest::newRow("removed while choosing, File ▸ Print") << Route::Print << true << gone;
    QTest::newRow("removed while choosing, the preview's Print") << Route::Preview << true << gone;
    QTest::newRow("refusing jobs, File ▸ Print") << Route::Print << false << refused;
    QTest::newRow("refusing jobs, the preview's Print") << Route::Preview << false << refused;
}

// A printer that is there when chosen but cannot take the page: the message
// names it, nothing is printed, and the status bar claims nothing.
// Qt says nothing of a job CUPS refused; the module asks libcups.
void TestPrinting::printerThatCannotTakeThePageIsNamed()
{
    QFETCH(Route, route);
    QFETCH(bool, removed);
    QFETCH(QString, message);
    REQUIRE_CUPS();
    plot();
    const QString name = qEnvironmentVariable("WAVE_PRINTER") + (removed ? "-gone" : "-refusing");
    QVERIFY(output("lpadmin", {"-p", name, "-E", "-v", "cups-pdf:/" + name, "-P",
                               "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"}));
    const auto removeQueue = qScopeGuard([&name, removed] {
        if (!removed)
            output("lpadmin", {"-x", name});
    });
    if (!removed)
        QVERIFY(output("cupsreject", {name}));
    printWith(
        [&name, removed](QPrinter &target, QWidget *) {
            target.setPrinterName(name);
            // While the dialog is open the printer is taken away.
            if (removed)
                output("lpadmin", {"-x", name});
            return true;
        },
        route);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].startsWith("The printer " + name + " " + message) &&
                 m_warnings[0].count(name) == (removed ? 1 : 2),
             qPrintable(m_warnings[0]));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    QTest::qWait(500);
    QCOMPARE(filesIn(qEnvironmentVariable("WAVE_PRINTED")), QStringList());
}

void TestPrinting::cancelledPrintDoesNothing()
{
    plot();
    bool asked = false;
    printWith([&asked](QPrinter &, QWidget *) {
        asked = true;
        return false;
    });
    QVERIFY(asked);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
}

void TestPrinting::previewShowsOnePage()
{
    plot();
    int pages = -1;
    QTimer::singleShot(0, this, [&pages] {
        QPrintPreviewDialog *dialog = nullptr;
        QTRY_VERIFY(dialog =
                        qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()));
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        QTRY_VERIFY(preview && preview->pageCount() > 0);
        pages = preview->pageCount();
        dialog->reject();
    });
    m_menu->printPreviewAction()->trigger();
    QCOMPARE(pages, 1);
    QVERIFY(m_warnings.isEmpty());
}

// The preview's Print asks with Qt's own print dialog; cancelled, it leaves
// the preview open, and nothing is printed or said.
void TestPrinting::previewStaysOpenWhenPrintIsCancelled()
{
    plot();
    bool asked = false;
    bool stayed = false;
    QTimer::singleShot(0, this, [&] {
        QPrintPreviewDialog *dialog = openPreview();
        QWidget *button = dialog ? printButtonOf(dialog) : nullptr;
        QVERIFY(button);
        QTimer::singleShot(0, this, [&asked] {
            QPrintDialog *printDialog = nullptr;
            QTRY_VERIFY(printDialog =
                            qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
            asked = true;
            printDialog->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        dialog->reject();
    });
    m_menu->printPreviewAction()->trigger();
    QVERIFY(asked);
    QVERIFY(stayed);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
}

void TestPrinting::writePdf(Route route, const QString &path)
{
    if (route == Route::Export) {
        m_answer = {path, 0};
        m_menu->exportPdfAction()->trigger();
        return;
    }
    printWith(
        [&path](QPrinter &target, QWidget *) {
            target.setOutputFormat(QPrinter::PdfFormat);
            target.setOutputFileName(path);
            return true;
        },
        route);
}

void TestPrinting::pdfIsWrittenWhole_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("File ▸ Export PDF") << Route::Export;
    QTest::newRow("a file chosen in the print dialog") << Route::Print;
    QTest::newRow("a file chosen from the preview") << Route::Preview;
}

void TestPrinting::pdfIsWrittenWhole()
{
    QFETCH(Route, route);
    plot();
    QTemporaryDir folder;
    const QString path = folder.filePath("waves.pdf");
    writePdf(route, path);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(filesIn(folder.path()), QStringList{"waves.pdf"});
    QCOMPARE(m_window->statusBar()->currentMessage(), "Saved " + path);
    // Export PDF offers the report figure first, as a printed page is.
    checkReportPage(path, true);
    // Vectors: the curves are paths, not one picture of them.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("/Subtype /Image"));
}

void TestPrinting::exportedPdfIsTheCommandLines_data()
{
    QTest::addColumn<int>("type"); // as Export PDF… offers them
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("trueCurve");
    QTest::newRow("the report figure, offered first") << 0 << "report" << false;
    QTest::newRow("the report figure with the true curve") << 0 << "report" << true;
    QTest::newRow("as the plot area shows it") << 1 << "screen" << false;
}

// File ▸ Export PDF… and --export write the same page for the same picture
// and style: its size, its title and metadata, and where the figure lies on
// it (the pages drawn alike, text and all).
void TestPrinting::exportedPdfIsTheCommandLines()
{
    QFETCH(int, type);
    QFETCH(QString, style);
    QFETCH(bool, trueCurve);
    m_window->measuring()->trueCurveAction()->setChecked(trueCurve);
    plot();
    QTemporaryDir folder;
    const QString window = folder.filePath("window.pdf");
    m_answer = {window, type};
    m_menu->exportPdfAction()->trigger();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    const QString commandLine = folder.filePath("command-line.pdf");
    QStringList arguments{"--style", style, "--export", commandLine};
    if (trueCurve)
        arguments << "--true-curve";
    QVERIFY(output(QStringLiteral(WAVE_PROGRAM), arguments));

    const QMap<QString, QString> fromWindow = pdfInfo(window);
    const QMap<QString, QString> fromCommandLine = pdfInfo(commandLine);
    QVERIFY(!fromWindow.value("Page size").isEmpty());
    for (const char *key : {"Page size", "Title", "Creator", "Producer", "Pages"})
        QCOMPARE(fromWindow.value(key), fromCommandLine.value(key));
    QCOMPARE(fromWindow.value("Title"), QString("Interference of two cosine waves"));
    // Each word where it lies; the page's meta lines but the time it was made.
    const auto text = [](const QString &path) {
        QList<QByteArray> lines =
            output("pdftotext", {"-bbox", path, "-"}).value_or("").split('\n');
        lines.removeIf([](const QByteArray &line) { return line.contains("CreationDate"); });
        return lines;
    };
    QVERIFY(text(window).size() > 3);
    QCOMPARE(text(window), text(commandLine));
    const QImage windowPage = pageImage(window, folder.path());
    QVERIFY(!windowPage.isNull());
    QVERIFY(windowPage == pageImage(commandLine, folder.path()));
    // The second choice is the plot area's look: black, the curves on it.
    if (style == "screen") {
        const Colours c = coloursOf(windowPage);
        QVERIFY(c.red > 20 && c.green > 20 &&
                c.black > windowPage.width() * windowPage.height() / 2);
    }
}

void TestPrinting::saveImageWritesPdfWhenAsked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // PNG, SVG, PDF
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow(".pdf with PNG chosen") << "waves.pdf" << 0 << QByteArray("%PDF-");
    QTest::newRow("another extension, PDF chosen") << "waves.old" << 2 << QByteArray("%PDF-");
    QTest::newRow(".csv, PDF chosen") << "waves.csv" << 2 << QByteArray("%PDF-");
    QTest::newRow(".png with PDF chosen") << "waves.png" << 2 << QByteArray("\x89PNG");
    QTest::newRow(".svg with PDF chosen") << "waves.svg" << 2 << QByteArray("<?xml");
}

// The main window's Save Image… offers PDF beside PNG and SVG; an image
// extension still says the format.
void TestPrinting::saveImageWritesPdfWhenAsked()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, magic);
    plot();
    QTemporaryDir folder;
    m_answer = {folder.filePath(name), type};
    m_menu->saveImageAction()->trigger();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QFile file(m_answer.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().startsWith(magic), qPrintable(name));
}

void TestPrinting::pdfFailureNamesTheFileAndLeavesNothing_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("path"); // in the test's folder, unless absolute
    QTest::addColumn<QString>("reason");
    const std::array<std::pair<const char *, Route>, 3> routes{
        {{"export", Route::Export}, {"print", Route::Print}, {"preview", Route::Preview}}};
    for (const auto &[name, route] : routes) {
        QTest::addRow("%s into a missing folder", name) << route << "missing/waves.pdf"
                                                        << "No such file or directory";
        QTest::addRow("%s onto a full disk", name) << route << "/dev/full"
                                                   << "No space left on device";
        QTest::addRow("%s over a folder", name) << route << "folder"
                                                << "Is a directory";
    }
}

void TestPrinting::pdfFailureNamesTheFileAndLeavesNothing()
{
    QFETCH(Route, route);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    if (path == "/dev/full" && !QFile::exists(path))
        QSKIP("no /dev/full here");
    plot();
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    const QString target = QDir::isAbsolutePath(path) ? path : folder.filePath(path);
    writePdf(route, target);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].contains(QDir::toNativeSeparators(target)) &&
                 m_warnings[0].contains(reason),
             qPrintable(m_warnings[0]));
    QCOMPARE(filesIn(folder.path()), QStringList());
    QCOMPARE(QDir(folder.filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
}

void TestPrinting::missingModuleIsAMessage()
{
    plot();
    m_save->setPrintingModulePath(QDir::temp().filePath("no-such-module.so"));
    m_menu->printAction()->trigger();
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].startsWith("Printing is not available: ") &&
                 m_warnings[0].contains("no-such-module.so"),
             qPrintable(m_warnings[0]));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
