// Every way out of the picture: the window's Save Image…, Save Data… and
// Copy Image, and the command line's --export, checked against what the
// picture holds. The writers are reached through the window and the real
// program, the way the user reaches them.
#include "commandline.h"
#include "displaylist.h"
#include "form1.h"
#include "formlayout.h"
#include "missing.h"
#include "module1.h"
#include "paintitems.h"
#include "picturebox.h"
#include "picturerenderer.h"
#include "ploterror.h"
#include "plotmenu.h"
#include "plotmessage.h"
#include "presets.h"
#include "rasterpicture.h"
#include "saveservice.h"
#include "scalemap.h"
#include "setupfile.h"
#include "wavedocument.h"
#include "wavesettings.h"
#include "withoutsetup.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

#include <bit>
#include <charconv>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using Kind = DrawOperation::Kind;

namespace {

// Red marks the lines of wave 1 and green those of wave 2. checkCsv sorts the picture's lines into
// columns by these two and takes a line of another colour as the sum.
const ColorWord Red = RGB(255, 0, 0);
const ColorWord Green = RGB(0, 255, 0);

// One state of the window, by the command-line options that set it.
struct State
{
    QStringList options;
    bool refused = false;
};

// Runs the options through the program's own parser and lays what was given over a default
// WaveSettings. It returns a value, so the Qt Test macros, which leave a function with a bare
// return, cannot be used here; a table entry that does not parse ends the run with qFatal.
WaveSettings settingsOf(const QStringList &options)
{
    CommandLine commandLine;
    QStringList arguments{QStringLiteral("wave-interference")};
    arguments << options;
    if (commandLine.parse(arguments) != CommandLine::Result::Run)
        qFatal("bad options in the test table");
    WaveSettings s;
    // An option that was not given is an empty optional and leaves the default text in place. An
    // option given as an empty text counts as given and replaces it.
    for (std::size_t i = 0; i < s.texts.size(); ++i)
        if (commandLine.options().texts[i])
            s.texts[i] = commandLine.options().texts[i]->toStdString();
    // The first test asks whether the option was given and the second what it said: "--wave2 off"
    // is present and false and so stores 0, where an absent option keeps the default.
    for (std::size_t i = 0; i < s.values.size(); ++i)
        if (commandLine.options().waves[i])
            s.values[i] = *commandLine.options().waves[i] ? 1 : 0;
    return s;
}

// The picture the program draws for these settings, with the message it
// refuses them with, if it does.
struct Reference
{
    // Holds what was drawn before a refusal as well, so a picture and a message can both be there.
    // The message stays empty when the plot was accepted.
    std::unique_ptr<RasterPicture> surface;
    QString message;
};

// A picture and the image of it that the plot area shows.
struct Shown
{
    // A reference, so the form or surface it came from must outlive this object, and must not be
    // plotted on again while the two are compared: the list would then follow the new plot and the
    // image would not.
    const DisplayList &list;
    QImage image;
};

Shown shown(Form1 &form)
{
    return {form.document().picture(), form.Picture1->image()};
}

Shown shown(const RasterPicture &surface)
{
    return {surface.displayList(), surface.image()};
}

// Plots in this process, through Module1 directly, to give the command line's output something to
// be compared with. The ratio must be the one the program is given, or the images differ in size.
Reference reference(const QStringList &options, qreal ratio)
{
    Reference r{std::make_unique<RasterPicture>(FormLayout::plotSize(), ratio), {}};
    try {
        Module1::PlotWaves(settingsOf(options), *r.surface);
    } catch (const PlotError &error) {
        r.message = plotMessage(error);
    }
    return r;
}

// A file that cannot be opened reads as an empty array, just like an empty file. A caller
// comparing two files has to check that one of them has content, or two missing files would pass
// as equal.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString formatName(ExportFormat format)
{
    return exportSuffix(format);
}

// --- Checks of each format against the picture --------------------------------

void checkPng(const QByteArray &bytes, const Shown &picture)
{
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes, "png"));
    const QImage &retained = picture.image;
    const qreal ratio = retained.devicePixelRatio();
    QCOMPARE(decoded.size(), retained.size());
    // The decoder picks its own pixel format and gives the image a ratio of 1. QCOMPARE on images
    // looks at format and ratio as well as pixels, so both are brought into line with the retained
    // image first.
    QImage pixels = decoded.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(ratio);
    QCOMPARE(pixels, retained);
    // The file states its density as 96 dots per inch times the ratio, in dots per metre. Rounding
    // comes after the multiplication: ratio 1 gives 3779.53 and so 3780, while ratio 2 gives
    // 7559.06 and so 7559, not twice 3780.
    const int dotsPerMetre = int(std::lround(ratio * 96 / 0.0254));
    QCOMPARE(decoded.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(decoded.dotsPerMeterY(), dotsPerMetre);
}

// One polyline as read back from the SVG text. The width is read as an integer and becomes 0 when
// the attribute is missing or is not a whole number, which then fails against the expected pen
// width.
struct Polyline
{
    QString stroke;
    int width = 0;
    std::vector<QPointF> points;
};

// Two lower-case hexadecimal digits for a channel, padded with a zero, so that Red gives #ff0000.
// The comparison with the stroke attribute is by text, so case and padding matter.
QString colourText(ColorWord c)
{
    return QStringLiteral("#%1%2%3")
        .arg(redOf(c), 2, 16, QLatin1Char('0'))
        .arg(greenOf(c), 2, 16, QLatin1Char('0'))
        .arg(blueOf(c), 2, 16, QLatin1Char('0'));
}

// Where each point of the picture falls, in logical pixels, walked from the
// display list with the mapping alone; the pen's own position first.
struct ExpectedRun
{
    ColorWord colour;
    int width;
    std::vector<QPointF> pixels;
};

// Replays the picture's operations into the polylines the SVG should hold. Consecutive lines of
// one colour join into one run; a DrawWidth or a PSet ends it. Three lines drawn after one PSet
// make a single run of four points: the PSet's position and the three ends.
std::vector<ExpectedRun> expectedRuns(const DisplayList &list, QSizeF size)
{
    // The list holds what came after the last Cls, so the scale and pen width in force at that
    // moment have to be taken from its start values and not from its operations.
    ScaleMap map = list.startScale();
    int width = list.startDrawWidth();
    QPointF pen = map.toPixel(0, 0);
    std::vector<ExpectedRun> runs;
    bool continuing = false;
    for (const DrawOperation &op : list.operations()) {
        switch (op.kind) {
        case Kind::Scale:
            // Later points are mapped with the new scale. The pen and the points already collected
            // are in pixels and stay where they are, so a change of scale does not end a run.
            map = ScaleMap(op.x1, op.y1, op.x2, op.y2, size);
            break;
        case Kind::DrawWidth:
            width = op.width;
            continuing = false;
            break;
        case Kind::PSet:
            pen = map.toPixel(op.x, op.y);
            continuing = false;
            break;
        case Kind::Line: {
            const QPointF to = map.toPixel(op.x, op.y);
            // A new run begins at the pen, which is where the previous line ended or the last PSet
            // was. After a change of colour the two polylines therefore share that point and no
            // gap opens between them.
            if (!continuing || runs.back().colour != op.colour)
                runs.push_back({op.colour, width, {pen}});
            runs.back().pixels.push_back(to);
            pen = to;
            continuing = true;
            break;
        }
        case Kind::Cls:
            runs.clear();
            break;
        }
    }
    return runs;
}

// The centre of the block of pixels a pen of this width covers at `pixel`.
QPointF gridPoint(QPointF pixel, int width)
{
    // An odd pen is centred in the middle of a pixel and an even one on the edge between two. For
    // a point at 12.3, width 1 gives 12.5 and covers pixel 12; width 2 gives 13.0 and covers 12
    // and 13; width 3 gives 12.5 and covers 11 to 13.
    const double centre = width % 2 ? 0.5 : 1.0;
    // The floor matters left of or above the plot: -0.3 lies in pixel -1 and becomes -0.5 for
    // width 1, where cutting off the fraction would give 0.5, a pixel too far.
    return {std::floor(pixel.x()) + centre, std::floor(pixel.y()) + centre};
}

// Pixels lit (any channel past half) in each of two images of one size,
// each matched by a lit one in the other within one pixel. Colours are not
// compared: where series cross, which one is on top may differ by a pixel.
QString litPixelsDiffer(const QImage &a, const QImage &b)
{
    // A pixel that antialiasing leaves at half strength or less counts as dark, so soft edges need
    // no partner in the other image.
    const auto lit = [](QRgb p) {
        return qRed(p) > 127 || qGreen(p) > 127 || qBlue(p) > 127;
    };
    // Looks from one image into the other, at the 3 by 3 pixels around the same place. It returns
    // the first lit pixel without a partner, row by row, or an empty text when there is none. The
    // valid() test keeps the search inside the image at its borders.
    const auto unmatched = [&](const QImage &from, const QImage &in) -> QString {
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                const QRgb p = from.pixel(x, y);
                if (!lit(p))
                    continue;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = in.valid(x + dx, y + dy) && lit(in.pixel(x + dx, y + dy));
                if (!found)
                    return QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
        return {};
    };
    // Both directions are needed. Looking only from the rendering into the image would pass a
    // rendering that is entirely black, since it has no lit pixel that could go unmatched.
    const QString one = unmatched(a, b);
    if (!one.isEmpty())
        return QStringLiteral("rendering lit ") + one;
    const QString other = unmatched(b, a);
    return other.isEmpty() ? QString() : QStringLiteral("image lit ") + other;
}

// Checks the SVG in two independent ways: first its text, with the polylines compared point by
// point to what expectedRuns works out, then its appearance, by having it rendered and compared
// with the image.
void checkSvg(const QByteArray &bytes, const Shown &picture)
{
    QXmlStreamReader xml(bytes);
    std::vector<Polyline> lines;
    QString width;
    QString viewBox;
    int rects = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            // An svg element without the namespace would still match by its local name here, but
            // other programs would not take it for a drawing.
            QCOMPARE(xml.namespaceUri().toString(), QString("http://www.w3.org/2000/svg"));
            width =
                attributes.value("width").toString() + "x" + attributes.value("height").toString();
            viewBox = attributes.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("polyline")) {
            QCOMPARE(attributes.value("stroke-linecap").toString(), QString("square"));
            Polyline line{attributes.value("stroke").toString(),
                          attributes.value("stroke-width").toInt(),
                          {}};
            // Points are written as "x,y" pairs with one space between them. The split keeps empty
            // parts, so a doubled space would add a point at (0, 0) and show up in the comparison
            // of the point counts.
            for (const auto &pair : attributes.value("points").split(u' ')) {
                const auto xy = pair.split(u',');
                line.points.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
            }
            lines.push_back(line);
        } else if (xml.name() == QLatin1String("rect")) {
            ++rects;
        }
    }
    // The reader reports being at the end after a parse error too, so a truncated or malformed
    // file leaves the loop quietly and is caught here.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The size is spelled out and does not follow FormLayout::plotSize(); a change of the plot's
    // size has to be made here as well.
    QCOMPARE(width, QString("969x417"));
    QCOMPARE(viewBox, QString("0 0 969 417"));

    // The background, and a square only for a dot that can show: none at the
    // defaults, where each series' first stroke paints over its dot.
    const auto items = paintItems(picture.list, QSizeF(FormLayout::plotSize()), 1.0);
    QCOMPARE(rects, 1 + int(std::count_if(items.begin(), items.end(), [](const PaintItem &item) {
                        return std::holds_alternative<PaintDot>(item);
                    })));
    // 605 is the number of operations in a plot of both waves and their sum, as the defaults give
    // it. In that case the background is the one rectangle expected, whatever paintItems says.
    if (picture.list.operations().size() == 605)
        QCOMPARE(rects, 1);

    const auto runs = expectedRuns(picture.list, QSizeF(FormLayout::plotSize()));
    // A mismatch returns from the function here, which keeps the indexing of lines below within
    // range. The comparison of the point counts does the same for the points.
    QCOMPARE(lines.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QCOMPARE(lines[i].stroke, colourText(runs[i].colour));
        QCOMPARE(lines[i].width, runs[i].width);
        QCOMPARE(lines[i].points.size(), runs[i].pixels.size());
        for (std::size_t k = 0; k < runs[i].pixels.size(); ++k)
            QCOMPARE(lines[i].points[k], gridPoint(runs[i].pixels[k], runs[i].width));
    }

    // Rendered by another program, it lights the image's pixels.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    // Asked for after the checks of the SVG's text, so that those are still made on a machine
    // without the renderer.
    if (rsvg.isEmpty())
        WAVE_SKIP_MISSING(
            "rsvg-convert is not installed (librsvg2-bin): the rendering is not compared");
    // The SVG is in logical pixels. At a whole ratio it is rendered at that
    // zoom against the retained image itself; at a fractional one, where the
    // image's pens are rounded to whole device pixels, at zoom 1 against the
    // same picture drawn at ratio 1.
    const qreal ratio = picture.image.devicePixelRatio();
    // Ratios of 1 and 2 are whole; 1.5 is not, and takes the picture drawn afresh at ratio 1.
    const bool wholeRatio = ratio == std::floor(ratio);
    const QImage retained = wholeRatio
                                ? picture.image
                                : PictureRenderer::image(picture.list, FormLayout::plotSize(), 1.0);
    QProcess render;
    render.start(rsvg, {QStringLiteral("--zoom"), QString::number(retained.devicePixelRatio())});
    render.write(bytes);
    // The renderer reads its input to the end. Without closing the channel it would go on waiting
    // for more, and the wait below would run out after 30 seconds.
    render.closeWriteChannel();
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    QImage rendered;
    QVERIFY(rendered.loadFromData(render.readAllStandardOutput(), "png"));
    // litPixelsDiffer compares by position, so it means something only for two images of one size.
    QCOMPARE(rendered.size(), retained.size());
    QImage renderedPixels = rendered.convertToFormat(QImage::Format_RGB32);
    renderedPixels.setDevicePixelRatio(retained.devicePixelRatio());
    const QString difference = litPixelsDiffer(renderedPixels, retained);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Accepts a cell only if the number takes up all of it: "0.1x" stops short of the end and is
// refused, as are a leading space, a plus sign and a value out of a float's range. from_chars
// takes no notice of the locale, so the decimal sign must be a point.
std::optional<float> readFloat(QByteArrayView cell)
{
    float value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

// The cells as the bits of their single-precision values, or "" for empty.
QString bits(std::optional<float> value)
{
    // Comparing bits is stricter than comparing floats: 0 and -0 are equal as numbers but differ
    // here. 1 gives "3f800000" and zero gives "0", which stays distinct from the empty text of an
    // empty cell.
    return value ? QString::number(std::bit_cast<quint32>(*value), 16) : QString();
}

// Builds the rows the file should hold from the picture's lines and compares them cell by cell as
// float values. How the numbers are spelled is left to csvHasTheSingleValuesShortestTexts.
void checkCsv(const QByteArray &bytes, const Shown &picture)
{
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    QList<QByteArray> rows = bytes.split('\n');
    // The text ends in a line feed, so the split leaves an empty piece after the last row; counted
    // as a row it would make the file seem one too long.
    rows.removeLast();
    QCOMPARE(rows.value(0), QByteArray("x,wave 1,wave 2,sum"));

    // Each Line of the display list, by series, in order.
    std::array<std::vector<const DrawOperation *>, 3> series;
    for (const DrawOperation &op : picture.list.operations())
        if (op.kind == Kind::Line)
            series[op.colour == Red ? 0 : op.colour == Green ? 1 : 2].push_back(&op);
    std::size_t expectedRows = 0;
    // The longest series sets the number of rows. When wave 2 stops early the rows go on for wave
    // 1 with the other cells empty, and with no lines at all the header stands alone.
    for (const auto &s : series)
        expectedRows = std::max(expectedRows, s.size());
    QCOMPARE(std::size_t(rows.size() - 1), expectedRows);

    for (std::size_t k = 0; k < expectedRows; ++k) {
        const QList<QByteArray> cells = rows[qsizetype(k) + 1].split(',');
        QCOMPARE(cells.size(), 4);
        std::optional<float> x;
        QStringList expected;
        for (const auto &s : series) {
            // x comes from the first series that reaches this row, so with wave 1 off it is taken
            // from wave 2.
            if (k < s.size() && !x)
                x = s[k]->x;
            expected << bits(k < s.size() ? std::optional(s[k]->y) : std::nullopt);
        }
        expected.prepend(bits(x));
        QStringList found;
        for (const QByteArray &cell : cells) {
            if (cell.isEmpty()) {
                found << QString();
                continue;
            }
            const auto value = readFloat(cell);
            QVERIFY2(value, cell.constData());
            found << bits(value);
        }
        QCOMPARE(found, expected);
    }
}

// A check that fails in one of these helpers returns from the helper alone. The test is marked as
// failed, but the slot that called it runs on with its next statement.
void checkFile(ExportFormat format, const QByteArray &bytes, const Shown &picture)
{
    switch (format) {
    case ExportFormat::Png:
        checkPng(bytes, picture);
        break;
    case ExportFormat::Svg:
        checkSvg(bytes, picture);
        break;
    case ExportFormat::Csv:
        checkCsv(bytes, picture);
        break;
    case ExportFormat::Pdf:
        // A table that gains this format fails here instead of passing without a check.
        QVERIFY2(false, "no PDF in these tables: tst_reportexport checks the PDF");
        break;
    case ExportFormat::Wav:
        QVERIFY2(false, "no sound in these tables: tst_soundexport checks the WAV");
        break;
    }
}

// The path comes from a macro that the build must define as a string literal. The command-line
// tests start this program as a process of its own.
const QString Program = QStringLiteral(WAVE_PROGRAM);

} // namespace

// Drives a real window with its message box and file dialog replaced by functions that record the
// call and answer at once; otherwise the first modal dialog would hold the run up. One object
// serves the whole run, so what must not pass from one row to the next is reset in init.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportedFileIsThePicture_data();
    void exportedFileIsThePicture();
    void commandLineWritesTheWindowsBytes_data();
    void commandLineWritesTheWindowsBytes();
    void failedSaveIsReportedAndChangesNothing_data();
    void failedSaveIsReportedAndChangesNothing();
    void replacesAnExistingFileWhole();
    void csvHasTheSingleValuesShortestTexts_data();
    void csvHasTheSingleValuesShortestTexts();
    void commandLineLoadsNoPlugin();

    void menuOpensFromMouseAndKeyboard_data();
    void menuOpensFromMouseAndKeyboard();
    void saveKeyAsksForAFileFromAnywhere();
    void savesExactlyTheFileChosen_data();
    void savesExactlyTheFileChosen();
    void dialogStartsWhereTheLastFileWent();
    void dialogAsksAboutTheFileItWrites_data();
    void dialogAsksAboutTheFileItWrites();
    void actionsNeedADrawnLine_data();
    void actionsNeedADrawnLine();
    void copyImagePutsThePictureOnTheClipboard();
    void presetsGoIntoTheWindow();

private:
    void setState(const QStringList &options);
    QString saveFromWindow(ExportFormat format, const QString &path, qsizetype type = 0);
    int exportFromCommandLine(const QStringList &arguments, QByteArray *errors = nullptr);

    std::unique_ptr<Form1> m_form;
    QStringList m_warnings;
    QStringList m_dialogs;            // the path each file dialog was opened on
    QList<QStringList> m_suffixes;    // the extensions of the types each one offered
    // An empty path stands for a cancelled dialog. That is the state after init, so a test that
    // sets nothing here cancels whatever dialog opens.
    SaveService::FileChoice m_answer; // what the file dialog returns
    // Lives as long as the test object, so files from earlier tests and rows are still in it. A
    // test that looks for a missing file or lists a folder has to remove the file first or use a
    // directory of its own.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each row of a table, not just once for a test, so a row starts with an
// unplotted window and empty records. If the window does not show, the row fails before its test
// function is entered.
void TestExport::init()
{
    m_warnings.clear();
    m_dialogs.clear();
    m_suffixes.clear();
    m_answer = {};
    m_form = std::make_unique<Form1>();
    m_form->setWarningPresenter(
        [this](QWidget *, const QString &, const QString &message) { m_warnings << message; });
    m_form->saveService()->setFileDialogPresenter(
        [this](QWidget *, const QString &, const QString &path,
               const QList<SaveService::FileType> &types) {
            m_dialogs << path;
            QStringList suffixes;
            for (const SaveService::FileType &type : types)
                suffixes << type.suffix;
            m_suffixes << suffixes;
            // Read when the dialog is asked for, not when the presenter is installed.
            // saveFromWindow can therefore set the answer just before it triggers the action.
            return m_answer;
        });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestExport::cleanup()
{
    m_form.reset();
}

// The fields and boxes as the options set them, then Plot.
void TestExport::setState(const QStringList &options)
{
    CommandLine commandLine;
    // Outside a test slot this returns from setState alone, and the caller would go on with the
    // window as it was before.
    QVERIFY(commandLine.parse(QStringList{"wave-interference"} + options) ==
            CommandLine::Result::Run);
    const Options &preset = commandLine.options();
    // Options that are not given are passed on as unset. A test that plots several times in one
    // window therefore names what it wants put back, as the row "plotted again after that" does.
    // The false keeps presetWindow from pressing Plot, because the click below does so before this
    // function returns.
    presetWindow(*m_form, preset.texts, preset.waves, false);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
}

// Saves through the menu action as a user would, with the dialog's answer prepared. The type is an
// index into the types the dialog offers, 0 for PNG and 1 for SVG with Save Image. The path is
// returned whether or not a file was written.
QString TestExport::saveFromWindow(ExportFormat format, const QString &path, qsizetype type)
{
    // Has to come before the trigger: the action asks the presenter for its answer while it runs.
    m_answer = {path, type};
    QAction *action = format == ExportFormat::Csv ? m_form->plotMenu()->saveDataAction()
                                                  : m_form->plotMenu()->saveImageAction();
    action->trigger();
    return path;
}

// Gives the program's exit code, or -1 if it did not start, did not end within 30 seconds or
// crashed, which keeps those apart from a refusal's exit code of 1. The errors are filled in only
// once the program has ended, and may be null when not wanted.
int TestExport::exportFromCommandLine(const QStringList &arguments, QByteArray *errors)
{
    QProcess process;
    // Starts from the test's own environment so that libraries are still found. An inherited scale
    // factor is taken out along with the display settings; a test that wants a ratio passes
    // --pixel-ratio.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the export must not need one.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Three formats, two ways out and five states make 30 rows. The window and the command line differ
// in two of the states: with both waves off the window offers no saving while the command line
// writes an empty picture, and a plot refused part way can be saved from the window but is not
// exported.
void TestExport::exportedFileIsThePicture_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("refused");

    struct Row
    {
        const char *name;
        QStringList options;
        bool refused;
    };
    const std::array<Row, 5> states{{
        {"defaults", {}, false},
        {"wave 1 only", {"--wave2", "off"}, false},
        {"both off", {"--wave1", "off", "--wave2", "off"}, false},
        {"refused before drawing", {"--amplitude1", "1e999"}, true},
        // Wave 1 is drawn whole, wave 2 stops where its angle overflows.
        {"refused part way", {"--frequency2", "1e307"}, true},
    }};
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Csv})
        for (const bool fromWindow : {true, false})
            for (const Row &state : states)
                QTest::addRow("%s, %s, %s", qPrintable(formatName(format)),
                              fromWindow ? "window" : "command line", state.name)
                    << format << fromWindow << state.options << state.refused;
}

void TestExport::exportedFileIsThePicture()
{
    QFETCH(ExportFormat, format);
    QFETCH(bool, fromWindow);
    QFETCH(QStringList, options);
    QFETCH(bool, refused);

    const QString path = m_dir.filePath("picture." + exportSuffix(format));
    // The directory is shared between rows, so a file left by an earlier one would spoil the
    // checks that none was written.
    QFile::remove(path);
    // A PNG holds device pixels and so follows the screen's ratio. The SVG is in logical pixels
    // and the CSV holds values, and for those the reference is drawn at ratio 1.
    const qreal ratio = format == ExportFormat::Png ? m_form->devicePixelRatioF() : 1.0;

    if (fromWindow) {
        setState(options);
        QCOMPARE(m_warnings.size(), refused ? 1 : 0);
        // Nothing plotted: the action says why it cannot save.
        const auto &ops = m_form->document().picture().operations();
        // What counts as plotted is a Line in the picture. With both waves off the plot is
        // accepted without a warning and still leaves nothing to save.
        const bool plotted = std::any_of(
            ops.begin(), ops.end(), [](const DrawOperation &op) { return op.kind == Kind::Line; });
        const QAction *action = format == ExportFormat::Csv ? m_form->plotMenu()->saveDataAction()
                                                            : m_form->plotMenu()->saveImageAction();
        QCOMPARE(action->isEnabled(), plotted);
        if (!plotted) {
            QVERIFY(action->toolTip().contains("Plot"));
            // Triggering the disabled action must open no dialog and write no file.
            saveFromWindow(format, path);
            QVERIFY(m_dialogs.isEmpty());
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        saveFromWindow(format, path);
        // The count is the same as before the save: a refused plot's own warning is still there,
        // and saving what was drawn adds no second one.
        QCOMPARE(m_warnings.size(), refused ? 1 : 0);
        checkFile(format, readAll(path), shown(*m_form));
        return;
    }

    QStringList arguments = options;
    arguments << "--export" << path;
    if (format == ExportFormat::Png)
        arguments << "--pixel-ratio" << QString::number(ratio);
    QByteArray errors;
    const int status = exportFromCommandLine(arguments, &errors);
    Reference expected = reference(options, ratio);
    // The program says why on its error stream, with nothing else beside it, and leaves no file,
    // although part of the picture may have been drawn by then.
    if (refused) {
        QCOMPARE(status, 1);
        QCOMPARE(QString::fromLocal8Bit(errors).trimmed(), expected.message);
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(status, 0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    checkFile(format, readAll(path), shown(*expected.surface));
}

void TestExport::commandLineWritesTheWindowsBytes_data()
{
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QStringList>("options");
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Csv}) {
        const QString name = formatName(format);
        QTest::addRow("%s, defaults", qPrintable(name)) << format << QStringList{};
        QTest::addRow("%s, beats", qPrintable(name))
            << format << QStringList{"--frequency2", "1.1", "--phase", "0"};
        QTest::addRow("%s, wave 2 only, lenient text", qPrintable(name))
            << format << QStringList{"--wave1", "off", "--amplitude2", "2.5V", "--phase", "1"};
    }
}

// Compares the two writers byte for byte, which covers what checkFile does not look at, such as
// the setup stored in the file. The command line gets the window's ratio for a PNG, since the
// bytes depend on it.
void TestExport::commandLineWritesTheWindowsBytes()
{
    QFETCH(ExportFormat, format);
    QFETCH(QStringList, options);
    setState(options);
    QVERIFY(m_warnings.isEmpty());
    const QString fromWindow =
        saveFromWindow(format, m_dir.filePath("window." + exportSuffix(format)));

    QStringList arguments = options;
    arguments << "--export" << m_dir.filePath("command." + exportSuffix(format));
    if (format == ExportFormat::Png)
        arguments << "--pixel-ratio" << QString::number(m_form->devicePixelRatioF());
    QCOMPARE(exportFromCommandLine(arguments), 0);
    const QByteArray saved = readAll(fromWindow);
    // readAll gives an empty array for a missing file; without this check two failed saves would
    // compare as equal.
    QVERIFY(!saved.isEmpty());

    // Both carry the setup they were made from, which is what the window
    // shows, and so the bytes are the same.
    const QByteArray commandBytes = readAll(arguments.at(arguments.indexOf("--export") + 1));
    const WithoutSetup command = withoutSetup(commandBytes);
    // A PNG and an SVG carry the setup; a CSV does not.
    QCOMPARE(command.setup.has_value(), format != ExportFormat::Csv);
    if (command.setup) {
        const SetupResult carried = SetupFile::read(*command.setup);
        QVERIFY(carried);
        // The order has to be that of the setup's texts, since the two are compared index by
        // index.
        const std::array<QLineEdit *, 5> fields{m_form->Text1, m_form->Text2, m_form->Text3,
                                                m_form->Text4, m_form->Text5};
        for (std::size_t i = 0; i < fields.size(); ++i)
            QCOMPARE(carried.setup->texts[i], fields[i]->text());
        QCOMPARE(carried.setup->waves[0], m_form->Check1->isChecked());
        QCOMPARE(carried.setup->waves[1], m_form->Check2->isChecked());
    }
    QVERIFY(saved == commandBytes);
}

void TestExport::failedSaveIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ExportFormat>("format");
    for (const char *kind : {"folder that is a file", "read-only folder", "path that is a folder",
                             "full device", "file too large for the process"})
        for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Csv})
            QTest::addRow("%s, %s", kind, qPrintable(formatName(format)))
                << QString(kind) << format;
}

// Each failure leaves the picture, the fields and whatever was on disk as
// they were, and says which file and why.
void TestExport::failedSaveIsReportedAndChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(ExportFormat, format);

    // A directory of its own lets the listing taken before the save be compared exactly with the
    // one after it.
    QTemporaryDir dir;
    QString target = dir.filePath("out." + exportSuffix(format));
    QByteArray existing;
    if (kind == "folder that is a file") {
        // Opening for writing creates the file. The target then lies below a plain file, a path
        // that root cannot create either.
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        target = dir.filePath("plain/out." + exportSuffix(format));
    } else if (kind == "read-only folder") {
        QVERIFY(QDir(dir.path()).mkdir("locked"));
        // The folder can be entered and listed but takes no new files. Root is not held back by
        // permissions, which the probe below finds out by trying.
        QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.filePath("locked/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user (root) writes into read-only folders; 'folder that is a file' "
                  "covers a folder that cannot be written");
        }
        target = dir.filePath("locked/out." + exportSuffix(format));
    } else if (kind == "path that is a folder") {
        QVERIFY(QDir(dir.path()).mkdir("out." + exportSuffix(format)));
    } else if (kind == "full device") {
        // A private node of the kernel's always-full device.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
            QSKIP("cannot make a device node here (not root?)");
    } else {
        existing = "what was there before\n";
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(existing);
    }
    // Taken once the obstacle is in place, so the comparison at the end also finds a temporary
    // file that a failed save left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    setState({"--frequency1", "2"});
    const QImage picture = m_form->Picture1->image();
    // The auto makes this a copy. A reference would follow the live picture and compare it with
    // itself at the end.
    const auto operations = m_form->document().picture().operations();
    QVERIFY(m_warnings.isEmpty());

    if (kind == "file too large for the process") {
        // As root no permission stops a write; a file size limit does.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Lowers only the soft limit, which a process may raise again up to the hard one. The
        // limit holds for the whole test process, so it is lifted straight after the save, before
        // a check can return from the function.
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saveFromWindow(format, target);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        saveFromWindow(format, target);
    }

    QCOMPARE(m_warnings.size(), 1);
    const QString message = m_warnings.constFirst();
    QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
    // The reason is what follows the last ": " of the message; the 2 skips the colon and the
    // space. "Unknown error" is Qt's text for a file error with no cause recorded, and would tell
    // the user nothing.
    const QString reason = message.mid(message.lastIndexOf(": ") + 2);
    QVERIFY2(reason.size() > 3 && !reason.contains("Unknown error"), qPrintable(message));

    QCOMPARE(m_form->Picture1->image(), picture);
    QVERIFY(m_form->document().picture().operations() == operations);
    QCOMPARE(m_form->Text1->text(), QString("2"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The old content must survive whole, which rules out emptying the target before the new data
    // are complete.
    if (!existing.isEmpty())
        QCOMPARE(readAll(target), existing);
    if (kind == "full device") {
        struct stat node
        {};
        // The target must still be a device node. A save that put a new file in its place would
        // leave the same name in the listing, so the listing alone would not show it.
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &node), 0);
        QVERIFY(S_ISCHR(node.st_mode));
    }
    if (kind == "read-only folder")
        QFile::setPermissions(dir.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestExport::replacesAnExistingFileWhole()
{
    const QString target = m_dir.filePath("replaced.csv");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Much longer than the CSV that replaces it. If the old file were written over without
        // being cut, its tail of x would remain and the file would no longer end in a line feed.
        file.write(QByteArray(100000, 'x'));
    }
    setState({});
    saveFromWindow(ExportFormat::Csv, target);
    QVERIFY(m_warnings.isEmpty());
    checkCsv(readAll(target), shown(*m_form));
}

void TestExport::csvHasTheSingleValuesShortestTexts_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    // A double's text of the same values reads back as the same floats, so
    // only the text itself tells them apart: x = 0.1 would be
    // 0.10000000149011612.
    QTest::newRow("first sample, a y in exponent form")
        << QStringList{} << 1 << QByteArray("0,1,2.6794897e-08,1");
    QTest::newRow("x accumulated to 0.1")
        << QStringList{} << 3 << QByteArray("0.1,0.809017,-0.5877852,0.2212318");
    // Next to 1 a float moves in steps of about 1.19e-07. Adding 3.34e-07 comes nearest to three
    // steps, 1.00000036, whose shortest text is 1.0000004. In the first row 2.68e-08 is less than
    // half a step and the sum stays 1.
    QTest::newRow("a sum just past 1")
        << QStringList{} << 21 << QByteArray("1,1,3.3397447e-07,1.0000004");
    QTest::newRow("last sample") << QStringList{} << 200
                                 << QByteArray("9.95,0.9510556,0.30901992,1.2600754");
    // Without wave 1 there is no sum either, so the second and the last cell are empty while their
    // commas stay.
    QTest::newRow("wave 1 off, x from wave 2")
        << QStringList{"--wave1", "off"} << 3 << QByteArray("0.1,,-0.5877852,");
}

void TestExport::csvHasTheSingleValuesShortestTexts()
{
    QFETCH(QStringList, options);
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    const QString path = m_dir.filePath("texts.csv");
    QCOMPARE(exportFromCommandLine(options + QStringList{"--export", path}), 0);
    // A file with too few lines gives an empty text here and fails the comparison.
    QCOMPARE(readAll(path).split('\n').value(line), text);
}

// The dynamic loader's own account of what it opened: the image-format
// plug-ins (Qt SVG's library among them) would cost the export about a
// tenth of its work.
void TestExport::commandLineLoadsNoPlugin()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Makes the glibc loader write the files it opens to the error stream, which is read below.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(environment);
    process.start(Program, {"--export", m_dir.filePath("loaded.png")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray loaded = process.readAllStandardError();
    // Shows that the loader did report. Without it an empty account, as from a loader that does
    // not know the variable, would pass as a run without plug-ins.
    QVERIFY(loaded.contains("file="));
    QByteArrayList plugins;
    for (const QByteArray &line : loaded.split('\n'))
        if (line.contains("/plugins/") || line.contains("libQt6Svg"))
            plugins << line.trimmed();
    QVERIFY2(plugins.isEmpty(), plugins.join('\n').constData());
}

void TestExport::menuOpensFromMouseAndKeyboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << "right click";
    QTest::newRow("Menu key") << "Menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

void TestExport::menuOpensFromMouseAndKeyboard()
{
    QFETCH(QString, how);
    QMenu *menu = m_form->plotMenu()->menu();
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Save Image…", "Copy Image", "Save Data…"}));

    m_form->Picture1->setFocus();
    if (how == "right click") {
        // What the window system makes of a right click.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(300, 200),
                                m_form->Picture1->mapToGlobal(QPoint(300, 200)));
        QApplication::sendEvent(m_form->Picture1, &click);
    } else if (how == "Menu key")
        QTest::keyClick(m_form->Picture1, Qt::Key_Menu);
    else
        QTest::keyClick(m_form->Picture1, Qt::Key_F10, Qt::ShiftModifier);
    // The menu may open after the event has been handled, so the check waits for it. It is hidden
    // again at once, or the last check of the test would find it still open.
    QTRY_VERIFY(menu->isVisible());
    menu->hide();

    // Elsewhere in the window the same keys do not open it.
    m_form->Text1->setFocus();
    QTest::keyClick(m_form->Text1, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!menu->isVisible());
}

void TestExport::saveKeyAsksForAFileFromAnywhere()
{
    QCOMPARE(m_form->plotMenu()->saveImageAction()->shortcut(), QKeySequence(QKeySequence::Save));
    setState({});
    // The shortcut is delivered only to the active window, so the test waits for activation before
    // it sends the key.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->Text3->setFocus();
    QTest::keyClick(m_form->Text3, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_dialogs.size(), 1);
    // Cancelled: nothing is written and nothing is said.
    QVERIFY(m_warnings.isEmpty());
    // The key pressed in the field must not have typed anything into it.
    QCOMPARE(m_form->Text3->text(), QString("1"));
}

void TestExport::savesExactlyTheFileChosen_data()
{
    QTest::addColumn<ExportFormat>("action"); // Csv for Save Data, else Save Image
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // the type chosen in the dialog
    QTest::addColumn<ExportFormat>("written");

    QTest::newRow("data, no extension") << ExportFormat::Csv << "notes" << 0 << ExportFormat::Csv;
    QTest::newRow("data, another extension")
        << ExportFormat::Csv << "notes.txt" << 0 << ExportFormat::Csv;
    QTest::newRow("image, no extension, PNG chosen")
        << ExportFormat::Png << "second" << 0 << ExportFormat::Png;
    QTest::newRow("image, no extension, SVG chosen")
        << ExportFormat::Png << "second" << 1 << ExportFormat::Svg;
    // A known extension wins over the type chosen in the dialog: this file is written as SVG
    // although PNG was chosen.
    QTest::newRow("image, .svg with PNG chosen")
        << ExportFormat::Png << "typed.svg" << 0 << ExportFormat::Svg;
    // An extension that names no format leaves the decision to the chosen type, and the name stays
    // picture.old with nothing added.
    QTest::newRow("image, another extension, SVG chosen")
        << ExportFormat::Png << "picture.old" << 1 << ExportFormat::Svg;
}

// The dialog has settled on a file, extension and all, and asked about it:
// that file is written, in the format its extension or the chosen type
// says, and no other.
void TestExport::savesExactlyTheFileChosen()
{
    QFETCH(ExportFormat, action);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(ExportFormat, written);

    setState({});
    QTemporaryDir dir;
    saveFromWindow(action, dir.filePath(name), type);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_suffixes.size(), 1);
    QCOMPARE(m_suffixes[0],
             action == ExportFormat::Csv ? QStringList{"csv"} : QStringList({"png", "svg"}));
    // The one file in the directory has the name as chosen: no extension is added and no other
    // file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    checkFile(written, readAll(dir.filePath(name)), shown(*m_form));
}

void TestExport::dialogStartsWhereTheLastFileWent()
{
    setState({});
    QVERIFY(QDir(m_dir.path()).mkdir("pictures"));
    const QString folder = m_dir.filePath("pictures");
    saveFromWindow(ExportFormat::Png, folder + "/first.png");
    // An empty path cancels this dialog and the next one; the test needs only the places they were
    // opened on. The folder of the saved file is kept, its name is not: the suggestion is
    // waves.png again, not first.png.
    saveFromWindow(ExportFormat::Png, QString());
    saveFromWindow(ExportFormat::Csv, QString());
    QCOMPARE(m_dialogs.size(), 3);
    QCOMPARE(m_dialogs[1], folder + "/waves.png");
    // The data have a folder of their own.
    QVERIFY(QFileInfo(m_dialogs[2]).path() != folder);
}

namespace {

// Does `step` with the modal window of type T as soon as one shows, looking
// for it while `owner` lives.
template <typename T> void whenModal(QObject *owner, std::function<void(T *)> step)
{
    // As a child of the owner the timer goes when the owner does, so a step whose window has not
    // appeared by then is not run afterwards.
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible())
            return;
        // Stopped before the step, because the step may open another modal window and run an event
        // loop in which the timer would fire again and repeat it. deleteLater keeps the timer, and
        // with it the step held by its lambda, alive until the step has returned.
        timer->stop();
        timer->deleteLater();
        step(widget);
    });
    timer->start(20);
}

} // namespace

void TestExport::dialogAsksAboutTheFileItWrites_data()
{
    QTest::addColumn<ExportFormat>("action"); // Csv for Save Data, else Save Image
    QTest::addColumn<bool>("chooseSvg");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("asked"); // the file the dialog asks about replacing
    QTest::addColumn<bool>("replace");  // the answer
    QTest::addColumn<QString>("written");

    QTest::newRow("report where report.csv exists, replaced")
        << ExportFormat::Csv << false << "report.csv"
        << "report"
        << "report.csv" << true << "report.csv";
    QTest::newRow("report where report.csv exists, kept")
        << ExportFormat::Csv << false << "report.csv"
        << "report"
        << "report.csv" << false << "";
    // The name typed exists, but the file to be written is notes.csv, which does not. So there is
    // no question, and notes itself stays as it was.
    QTest::newRow("notes where notes exists") << ExportFormat::Csv << false << "notes"
                                              << "notes"
                                              << "" << false << "notes.csv";
    QTest::newRow("pic as SVG where pic.svg exists") << ExportFormat::Svg << true << "pic.svg"
                                                     << "pic"
                                                     << "pic.svg" << true << "pic.svg";
    // With PNG chosen the file is pic.png, so the SVG of the same base name is neither asked about
    // nor touched.
    QTest::newRow("pic as PNG where pic.svg exists") << ExportFormat::Png << false << "pic.svg"
                                                     << "pic"
                                                     << "" << false << "pic.png";
}

// Qt's dialog itself, driven as a user would: a name typed, Return, and the
// question about replacing a file answered.
void TestExport::dialogAsksAboutTheFileItWrites()
{
    QFETCH(ExportFormat, action);
    QFETCH(bool, chooseSvg);
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, asked);
    QFETCH(bool, replace);
    QFETCH(QString, written);

    QTemporaryDir dir;
    const QByteArray before = "what was there before\n";
    {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // The program started elsewhere, in a folder that holds a folder of the
    // name typed: the name is the dialog's folder's all the same.
    QTemporaryDir working;
    QVERIFY(QDir(working.path()).mkdir(typed));
    const QString startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    // Goes back to the old folder even when a check returns early. Declared after the temporary
    // directory, it runs before that directory is removed, so the process is not left in a folder
    // that is gone.
    const auto back = qScopeGuard([&startedIn] { QDir::setCurrent(startedIn); });
    // Takes the place of the presenter from init and shows the real dialog, keeping the suggested
    // file name but opening in this test's directory. It holds a reference to the directory, so it
    // must not be called after the test has returned.
    m_form->saveService()->setFileDialogPresenter(
        [&dir](QWidget *parent, const QString &caption, const QString &path,
               const QList<SaveService::FileType> &types) {
            return SaveService::showFileDialog(parent, caption,
                                               dir.filePath(QFileInfo(path).fileName()), types);
        });
    setState({});

    QString question;
    // Has to be set up before the action is triggered, since the trigger returns only after the
    // dialog has closed. For the same reason the references captured here remain valid while the
    // step runs.
    whenModal<QFileDialog>(m_form.get(), [&](QFileDialog *dialog) {
        // Nothing is left waiting, whatever goes wrong.
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        if (chooseSvg) {
            // The combo box and the name field are found by the object names Qt gives them in its
            // own dialog; a platform's native dialog has no such children. One press of Down moves
            // from PNG, the first type, to SVG.
            auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);
        }
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setFocus();
        // The field already holds the suggested name; selecting it makes the typing replace it and
        // not add to it.
        name->selectAll();
        QTest::keyClicks(name, typed);
        // Set up before Return is pressed, because the question opens inside that key press and
        // blocks it until it is answered.
        whenModal<QMessageBox>(dialog, [&](QMessageBox *box) {
            question = box->text();
            // After a No the file dialog stays open for another name. The reject is queued and
            // closes it once the question is gone, which counts as cancelling.
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            if (!replace)
                QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    (action == ExportFormat::Csv ? m_form->plotMenu()->saveDataAction()
                                 : m_form->plotMenu()->saveImageAction())
        ->trigger();

    if (asked.isEmpty())
        QVERIFY2(question.isEmpty(), qPrintable(question));
    else
        QVERIFY2(question.startsWith(asked + " already exists"), qPrintable(question));
    QVERIFY(m_warnings.isEmpty());
    QStringList files{existing};
    // A replaced file has the existing name and must not be listed twice.
    if (!written.isEmpty() && written != existing)
        files << written;
    files.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    if (written != existing)
        QCOMPARE(readAll(dir.filePath(existing)), before);
    // The format is taken from the name, so a name in the table's last column has to be empty or
    // end in a known extension.
    if (!written.isEmpty())
        checkFile(*exportFormatOfPath(written), readAll(dir.filePath(written)), shown(*m_form));
    QCOMPARE(QDir::currentPath(), working.path());
}

void TestExport::actionsNeedADrawnLine_data()
{
    QTest::addColumn<QList<QStringList>>("plots"); // the options of each Plot in turn
    QTest::addColumn<bool>("enabled");

    const QStringList defaults;
    QTest::newRow("before any plot") << QList<QStringList>{} << false;
    QTest::newRow("plot at the defaults") << QList<QStringList>{defaults} << true;
    QTest::newRow("both waves off")
        << QList<QStringList>{{"--wave1", "off", "--wave2", "off"}} << false;
    QTest::newRow("refused part way") << QList<QStringList>{{"--frequency2", "1e307"}} << true;
    // This refusal comes before the erase, so the earlier curve is still in the picture and can
    // still be saved.
    QTest::newRow("refused before drawing, after a plot")
        << QList<QStringList>{defaults, {"--amplitude1", "1e999"}} << true;
    // Scale, Cls, DrawWidth and PSet are accepted; the first Line is not.
    QTest::newRow("refused at the first line, after a plot")
        << QList<QStringList>{defaults, {"--amplitude1", "1e300", "--wave2", "off"}} << false;
    QTest::newRow("plotted again after that")
        << QList<QStringList>{defaults,
                              {"--amplitude1", "1e300", "--wave2", "off"},
                              {"--amplitude1", "1", "--wave2", "on"}}
        << true;
}

// Save Image, Copy Image and Save Data are there only while the picture
// holds a curve, and say why not otherwise; the Save key follows them.
void TestExport::actionsNeedADrawnLine()
{
    QFETCH(QList<QStringList>, plots);
    QFETCH(bool, enabled);
    for (const QStringList &options : plots)
        setState(options);

    PlotMenu *menu = m_form->plotMenu();
    const QList<QAction *> actions{menu->saveImageAction(), menu->copyImageAction(),
                                   menu->saveDataAction()};
    // Collecting the tool tips in a set checks that the three disabled actions give one and the
    // same reason.
    QSet<QString> tips;
    for (const QAction *action : actions) {
        QVERIFY2(action->isEnabled() == enabled, qPrintable(action->text()));
        tips << action->toolTip();
    }
    if (!enabled) {
        QCOMPARE(tips.size(), 1);
        QVERIFY2(tips.begin()->contains("press Plot"), qPrintable(*tips.begin()));
    }

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->Text3->setFocus();
    QTest::keyClick(m_form->Text3, Qt::Key_S, Qt::ControlModifier);
    // The shortcut must open one dialog when there is a curve and none otherwise, which is the
    // action's own state at work.
    QCOMPARE(m_dialogs.size(), enabled ? 1 : 0);
    const QString text3 = m_form->Text3->text();

    QGuiApplication::clipboard()->setText("before");
    for (QAction *action : actions)
        action->trigger();
    // Three dialogs: one from the key above and one each from Save Image and Save Data. Copy Image
    // opens none; while disabled it must leave the clipboard's text alone.
    QCOMPARE(m_dialogs.size(), enabled ? 3 : 0);
    if (!enabled)
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QCOMPARE(m_form->Text3->text(), text3);
}

void TestExport::copyImagePutsThePictureOnTheClipboard()
{
    setState({"--wave2", "off"});
    // The spy is connected before the action runs. wait() answers to a signal that arrives while
    // it is waiting, so the test expects the copy to be finished from the event loop and not
    // within trigger().
    QSignalSpy imageCopied(m_form->saveService(), &SaveService::copied);
    m_form->plotMenu()->copyImageAction()->trigger();
    QVERIFY(imageCopied.wait());
    const QImage copied = QGuiApplication::clipboard()->image();
    if (copied.isNull())
        QSKIP("this platform's clipboard holds no image");
    // The clipboard may hand the image back in another pixel format, so both sides are converted
    // before they are compared.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             m_form->Picture1->image().convertToFormat(QImage::Format_RGB32));
}

void TestExport::presetsGoIntoTheWindow()
{
    CommandLine commandLine;
    QCOMPARE(commandLine.parse({"wave-interference", "--frequency1", "2Hz", "--amplitude2", " 3e",
                                "--phase", "", "--wave1", "off", "--plot"}),
             CommandLine::Result::Run);
    const Options &options = commandLine.options();
    presetWindow(*m_form, options.texts, options.waves, options.plot);
    // As given: the lenient reading is Plot's.
    QCOMPARE(m_form->Text1->text(), QString("2Hz"));
    QCOMPARE(m_form->Text2->text(), QString("1"));
    QCOMPARE(m_form->Text4->text(), QString(" 3e"));
    // An empty text is a value like another: --phase "" clears the field, whereas the amplitude of
    // wave 1, which was not given, keeps its default above.
    QCOMPARE(m_form->Text5->text(), QString());
    QVERIFY(!m_form->Check1->isChecked());
    QVERIFY(m_form->Check2->isChecked());
    // Plot is pressed once the event loop runs.
    QVERIFY(m_form->document().picture().operations().empty());
    QTRY_VERIFY(!m_form->document().picture().operations().empty());
    // A plot at the defaults has 2.0 here, so this value shows that the plot was made from the
    // presets and not from the window's first state.
    QCOMPARE(m_form->document().picture().scale().y1(), 3.3);
    QVERIFY(m_warnings.isEmpty());
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
