/*
 * Drives a whole MainWindow through its menu actions, clicks and drops, and checks that a setup
 * written to a file comes back on screen as it was. A round-trip test fills the window with set,
 * takes a snapshot with shownIn, writes a file with save, and has compareShown hold a later
 * snapshot against the first. No real dialog comes up: the presenters openWindow installs answer
 * from m_saveAnswer and m_openAnswer, so an answer must be in place before its action is
 * triggered, and refusals gather in m_warnings. Calling openWindow again within a test plays a
 * second start of the program.
 */
#include "form1.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "picturebox.h"
#include "plotmenu.h"
#include "recentfiles.h"
#include "recentmenu.h"
#include "saveservice.h"
#include "setupexamples.h"
#include "setupfile.h"
#include "setupfiles.h"
#include "soundcontrol.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// What a user sets before a save: the fields as typed, the check boxes and
// the views.
struct Given
{
    // Held in the order Text1 to Text5, the same order in which set types them and shownIn reads
    // them.
    std::array<QString, 5> texts{"1", "1", "1", "1", "0.5"};
    std::array<bool, 2> waves{true, true};
    bool trueCurve = false;
    bool envelope = false;
    bool report = false;
    std::vector<Marker> markers;
    TimeSpan span;
    bool detail = false;
};

// What the window shows of it, the plot area's pixels among it.
struct Shown
{
    std::array<QString, 5> texts;
    std::array<bool, 2> waves{};
    bool trueCurve = false;
    bool envelope = false;
    ExportStyle style = ExportStyle::Screen;
    std::vector<Marker> markers;
    TimeSpan span;
    QImage picture;
    bool detail = false;
};

// The braces fill Shown by position, so a member added to Shown needs its value at the same place
// here. The grab is converted to RGB32 because two QImages of different formats compare as
// unequal, whatever their pixels.
Shown shownIn(MainWindow &w)
{
    const Form1 &form = *w.form();
    return {{form.Text1->text(), form.Text2->text(), form.Text3->text(), form.Text4->text(),
             form.Text5->text()},
            {form.Check1->isChecked(), form.Check2->isChecked()},
            w.measuring()->trueCurveAction()->isChecked(),
            w.measuring()->envelopeAction()->isChecked(),
            w.document().style(),
            w.document().layers().markers,
            w.document().span(),
            form.Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32),
            w.detailAction()->isChecked()};
}

// A failed check returns from this helper and not from the test that called it: the failure is
// recorded, and the caller's next line still runs.
void compareShown(const Shown &actual, const Shown &expected)
{
    for (std::size_t i = 0; i < expected.texts.size(); ++i)
        QCOMPARE(actual.texts[i], expected.texts[i]);
    QCOMPARE(actual.waves, expected.waves);
    QCOMPARE(actual.trueCurve, expected.trueCurve);
    QCOMPARE(actual.envelope, expected.envelope);
    QCOMPARE(actual.style, expected.style);
    QCOMPARE(actual.markers, expected.markers);
    QCOMPARE(actual.detail, expected.detail);
    // The span's end is kept as its time, not as a width from the start.
    QCOMPARE(actual.span.start(), expected.span.start());
    // An end of 0.51 may come back a rounding step off, about 1e-16 at that size, and still
    // passes; a real change of the span does not.
    QVERIFY(std::fabs(actual.span.end() - expected.span.end()) < 1e-12);
    // Compared last, so that a field or view that differs is reported by its own line before the
    // bare word that the pictures differ. Images of different sizes are unequal too, so both
    // windows must come up equally large.
    QVERIFY(actual.picture == expected.picture);
}

} // namespace

// Lets a Given travel through QtTest's data table, which stores its cells as QVariant. The macro
// has to stand at global scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Given)

class TestSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these by name: initTestCase once before the others, init and cleanup around
    // each test function and each of its data rows. A slot ending in _data fills the table for the
    // slot it is named after, and runs before init has made a window.
    void initTestCase();
    void init();
    void cleanup();
    void savedFilesReopenAsShown_data();
    void savedFilesReopenAsShown();
    void figureCarriesWhatDrewIt();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void whatIsReadPastIsSaid();
    void droppedFileOpens();
    void recentFilesOpenAgain();
    void examplesOpenAndPlot_data();
    void examplesOpenAndPlot();
    void examplesSpeakTheUsersLanguage();

private:
    // A window as a fresh start of the program makes it.
    void openWindow();
    void set(const Given &given);
    void save(const QString &suffix, const QString &path);
    QString lastWarning() const { return m_warnings.value(m_warnings.size() - 1); }

    // Replaced by openWindow, which ends the old window's life: pointers to its widgets and
    // actions must be fetched again afterwards.
    std::unique_ptr<MainWindow> m_window;
    // Collects messages in the order shown. A second openWindow within a test does not empty it,
    // so warnings of both windows add up unless the test takes them out.
    QStringList m_warnings;
    SaveService::FileChoice m_saveAnswer;
    QString m_openAnswer;
    // One directory for the whole run, so files of earlier tests and rows are still there in later
    // ones. A test that depends on a file being absent or new removes it first.
    QTemporaryDir m_dir;
};

// The presenters look up the answers at the time they are called, not when they are installed, so
// a test may choose its paths after the window is open. Waiting for exposure lets the clicks and
// grabs that follow work on a window that is really on screen.
void TestSetupWindow::openWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_window->form()->setWarningPresenter(
        [this](QWidget *, const QString &, const QString &message) { m_warnings << message; });
    m_window->form()->saveService()->setFileDialogPresenter(
        [this](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return m_saveAnswer;
        });
    m_window->setupFiles()->setOpenDialogPresenter(
        [this](QWidget *, const QString &, const QString &, const QStringList &) {
            return m_openAnswer;
        });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSetupWindow::initTestCase()
{
    // Settings of its own, so that the recent files are this run's alone
    // while the test's other runs go on beside it.
    QVERIFY(m_dir.isValid());
    // Done here because initTestCase runs ahead of the first init, so the variable is set before a
    // test window is built.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestSetupWindow::init()
{
    m_warnings.clear();
    openWindow();
}

// The window goes before the next test's _data slot runs, so no such slot can use m_window.
void TestSetupWindow::cleanup()
{
    m_window.reset();
}

// Fields, views and span come before the click on Plot, and the markers after it, on the picture
// just drawn. Both values of report trigger an action, so the style is chosen explicitly and never
// left to what the window had. Plot may refuse the texts; set does not check, and the warning
// stays in m_warnings for the caller.
void TestSetupWindow::set(const Given &given)
{
    Form1 &form = *m_window->form();
    const std::array<QLineEdit *, 5> fields{form.Text1, form.Text2, form.Text3, form.Text4,
                                            form.Text5};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(given.texts[i]);
    form.Check1->setChecked(given.waves[0]);
    form.Check2->setChecked(given.waves[1]);
    m_window->measuring()->trueCurveAction()->setChecked(given.trueCurve);
    m_window->measuring()->envelopeAction()->setChecked(given.envelope);
    (given.report ? m_window->reportStyleAction() : m_window->screenStyleAction())->trigger();
    m_window->detailAction()->setChecked(given.detail);
    m_window->document().setSpan(given.span);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    m_window->document().setMarkers(given.markers);
}

// The action is chosen by suffix and not by the path. Images of either kind, png and svg, share
// the last branch, so there only the ending of the path tells them apart: callers pass a path that
// ends in the suffix. Success is not checked here.
void TestSetupWindow::save(const QString &suffix, const QString &path)
{
    PlotMenu *picture = m_window->form()->plotMenu();
    m_saveAnswer = {path, 0};
    if (suffix == QLatin1String("wave"))
        m_window->setupFiles()->saveSetupAction()->trigger();
    else if (suffix == QLatin1String("pdf"))
        picture->exportPdfAction()->trigger();
    else if (suffix == QLatin1String("wav"))
        m_window->sound()->saveSoundAction()->trigger();
    else
        picture->saveImageAction()->trigger();
}

void TestSetupWindow::savedFilesReopenAsShown_data()
{
    QTest::addColumn<Given>("given");
    QTest::addColumn<QString>("suffix");

    // The first and last fields are left blank, which must come back as blank and not as some
    // default number.
    Given empty;
    empty.texts = {"", "1", "3", "0.5", ""};
    Given lenient;
    // Units and the two spaces before the 3 are part of what was typed, so they must survive the
    // file even if the numbers read from them would be the same without.
    lenient.texts = {"2Hz", "0.5 V", "  3", "1", "1"};
    lenient.waves = {true, false};
    Given unicode;
    // Text outside ASCII in four of the five fields, to go through every one of the file kinds.
    // Whether Plot accepts it does not matter to the test, which only asks for the same outcome
    // after reopening.
    unicode.texts = {"½ Hz", "1", "３", "1,5", "π — “half”"};
    Given views;
    views.texts = {"440", "1", "442", "0.8", "0"};
    views.trueCurve = true;
    views.envelope = true;
    views.report = true;
    views.markers = {{'A', 0.25}, {'B', 0.75}};
    Given zoomed;
    zoomed.texts = {"440", "1", "442", "1", "0"};
    zoomed.trueCurve = true;
    // A hundredth of a second, in which a 440 Hz wave makes 4.4 turns.
    zoomed.span = TimeSpan::between(0.5, 0.51);
    Given detail = zoomed;
    detail.report = true;
    detail.detail = true;
    // The count is part of the type: with a seventh setup it must be raised to 7. Six setups by
    // five suffixes give 30 rows, and the refused one below makes 31.
    const std::array<std::pair<const char *, Given>, 6> setups{
        {{"empty fields", empty},
         {"2Hz, wave 2 off", lenient},
         {"unicode text", unicode},
         {"every view on", views},
         {"a zoomed span", zoomed},
         {"a report with the span as its detail", detail}}};
    for (const auto &[name, given] : setups)
        for (const char *suffix : {"wave", "png", "svg", "pdf", "wav"})
            QTest::addRow("%s, %s", name, suffix) << given << QString::fromLatin1(suffix);
    // Refused by Plot, so there is no picture to save; the setup is kept as
    // typed and refused again when opened.
    Given refused;
    // 1e999 lies beyond the largest double, about 1.8e308.
    refused.texts = {"1", "1e999", "2", "1", "0"};
    QTest::addRow("1e999, wave") << refused << QStringLiteral("wave");
}

// A teacher saves; a student's fresh window opens the file through File ▸
// Open… and shows the same fields, views and picture.
void TestSetupWindow::savedFilesReopenAsShown()
{
    QFETCH(Given, given);
    QFETCH(QString, suffix);
    set(given);
    // Takes the warnings set may have raised and leaves the list empty. After reopening, the list
    // must equal this copy: the same refusals again, and none added by saving or opening.
    const QStringList refusals = std::exchange(m_warnings, {});
    const Shown before = shownIn(*m_window);
    const QString path = m_dir.filePath("lab3." + suffix);
    // Rows with the same suffix share one path. Without the removal, a file left by an earlier row
    // would pass for one written by this save.
    QFile::remove(path);
    save(suffix, path);
    QVERIFY2(QFile::exists(path), qPrintable(m_warnings.join('\n')));

    // The new window knows nothing of what was typed into the old one, so whatever matches
    // afterwards came out of the file.
    openWindow();
    QSignalSpy opened(m_window.get(), &MainWindow::opened);
    m_openAnswer = path;
    m_window->setupFiles()->openAction()->trigger();
    QCOMPARE(m_warnings, refusals);
    // Read straight after the trigger without waiting: opening through the menu is finished by the
    // time trigger returns.
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), path);
    QVERIFY(m_window->statusBar()->currentMessage().contains("lab3." + suffix));
    compareShown(shownIn(*m_window), before);
}

// A refused Plot leaves the picture as it was, and a file of that picture
// carries the values that drew it; Save Setup… keeps what was typed.
void TestSetupWindow::figureCarriesWhatDrewIt()
{
    Given drawn;
    drawn.texts = {"2", "1", "3", "1", "0"};
    set(drawn);
    m_window->form()->Text2->setText("1e999");
    QTest::mouseClick(m_window->form()->Command1, Qt::LeftButton);
    // Just one warning in all, so the first Plot was accepted and only the second refused.
    QCOMPARE(m_warnings.size(), 1);
    // Both files are saved from the same state, with 1 drawn and 1e999 typed in the second field.
    // The picture must carry the 1, the setup file the 1e999.
    save("png", m_dir.filePath("drawn.png"));
    save("wave", m_dir.filePath("typed.wave"));

    const SetupResult figure = SetupFile::load(m_dir.filePath("drawn.png"));
    QVERIFY(figure);
    QCOMPARE(figure.setup->texts, drawn.texts);
    const SetupResult typed = SetupFile::load(m_dir.filePath("typed.wave"));
    QVERIFY(typed);
    QCOMPARE(typed.setup->texts[1], QStringLiteral("1e999"));
}

void TestSetupWindow::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // A valid image built in memory, with nothing of this program in it, so it is refused for the
    // missing setup and not for being unreadable.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "png");
    QTest::newRow("a PNG of another program")
        << "figure.png" << png << "figure.png holds no setup of this program.";
    QTest::newRow("a setup cut short")
        << "cut.wave" << QByteArray("wave-interference setup 1\nfrequency1 = 440\n")
        << "cut.wave was cut short: its closing line \"end\" is missing.";
    QTest::newRow("a bad span")
        << "span.wave" << QByteArray("wave-interference setup 1\nfrom = 4\nto = 3\nend\n")
        << "span.wave: the span from 4 to 3 s cannot be shown: it must end after it begins and "
           "be at least 0.000001 s wide.";
    // Empty bytes mean that no file is written at all; the test removes any file of that name and
    // then leaves the path empty.
    QTest::newRow("not there") << "gone.wave" << QByteArray()
                               << "gone.wave cannot be read (No such file or directory).";
}

void TestSetupWindow::unreadableFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        QFile file(path);
        // The file closes when it leaves this block, which flushes it before openFile reads the
        // path.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // A filled window, so that fields cleared or partly overwritten by the failed opening would
    // show in the comparison.
    Given given;
    given.texts = {"3", "2", "4", "1", "0.25"};
    given.envelope = true;
    given.span = TimeSpan::between(1, 2);
    set(given);
    const Shown before = shownIn(*m_window);
    const QString status = m_window->statusBar()->currentMessage();
    QSignalSpy opened(m_window.get(), &MainWindow::opened);

    QVERIFY(!m_window->openFile(path));
    // The list was not emptied after set, so this also proves that the setup above was plotted
    // without a warning.
    QCOMPARE(m_warnings, QStringList{message});
    QCOMPARE(opened.count(), 0);
    QCOMPARE(m_window->statusBar()->currentMessage(), status);
    compareShown(shownIn(*m_window), before);
}

// A newer program's file opens as far as this one knows it, and says what
// it left out.
void TestSetupWindow::whatIsReadPastIsSaid()
{
    const QString path = m_dir.filePath("newer.wave");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The unknown key stands on the third line, counting the header as the first, which is the
    // number the message must name.
    file.write("wave-interference setup 1\nfrequency1 = 3\ncolour = red\nend\n");
    file.close();
    QVERIFY(m_window->openFile(path));
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_window->form()->Text1->text(), QStringLiteral("3"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             "Opened " + QDir::toNativeSeparators(path) +
                 ". newer.wave: line 3: colour is not known to this version and is ignored.");
}

// A file dragged from a file manager: taken and opened; a web address is
// not taken.
void TestSetupWindow::droppedFileOpens()
{
    Given given;
    given.texts = {"5", "2", "6", "1", "1"};
    given.trueCurve = true;
    set(given);
    const Shown expected = shownIn(*m_window);
    const QString path = m_dir.filePath("dropped.wave");
    save("wave", path);
    openWindow();

    const QPoint at = m_window->form()->Picture1->geometry().center();
    // Sends one event, the drop or the drag's entry, straight to the window and tells whether it
    // was accepted. Going through sendEvent, it needs no real drag, and the position does not
    // decide who receives it.
    const auto drag = [&](const QUrl &url, bool drop) {
        QMimeData data;
        data.setUrls({url});
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QEvent &event = drop ? static_cast<QEvent &>(dropped) : enter;
        QCoreApplication::sendEvent(m_window.get(), &event);
        return event.isAccepted();
    };
    QVERIFY(!drag(QUrl("https://example.org/lab3.wave"), false));
    QVERIFY(!drag(QUrl("https://example.org/lab3.wave"), true));
    QVERIFY(drag(QUrl::fromLocalFile(path), false));
    QSignalSpy opened(m_window.get(), &MainWindow::opened);
    QVERIFY(drag(QUrl::fromLocalFile(path), true));
    // The spy's wait counts only signals that arrive while it is waiting. It thus holds the drop
    // to opening the file later, from the event loop, and not inside the drop event itself.
    QVERIFY(opened.wait());
    QVERIFY(m_warnings.isEmpty());
    compareShown(shownIn(*m_window), expected);
}

// A file saved and one opened head File ▸ Open Recent, and an entry chosen
// there opens as File ▸ Open… does.
void TestSetupWindow::recentFilesOpenAgain()
{
    // Earlier tests in this run have put files of their own in the list.
    RecentFiles::clear();
    Given given;
    given.texts = {"3", "1", "4", "1", "0"};
    set(given);
    const Shown before = shownIn(*m_window);
    const QString saved = m_dir.filePath("recent.wave");
    save(QStringLiteral("wave"), saved);
    QCOMPARE(RecentFiles::files(), QStringList{saved});

    openWindow();
    auto *recent = m_window->findChild<RecentMenu *>();
    QVERIFY(recent);
    // Stands in for popping the menu up, which a test cannot do without blocking; the entries are
    // read only after it.
    emit recent->aboutToShow();
    QSignalSpy opened(m_window.get(), &MainWindow::opened);
    recent->actions().value(0)->trigger();
    QCOMPARE(opened.count(), 1);
    compareShown(shownIn(*m_window), before);

    const QString figure = m_dir.filePath("recent.png");
    save(QStringLiteral("png"), figure);
    m_openAnswer = saved;
    m_window->setupFiles()->openAction()->trigger();
    // Saving the figure put it ahead of the setup, and opening the setup moved that to the front
    // again. Two entries and not three: a file already listed is moved, not repeated.
    QCOMPARE(RecentFiles::files(), (QStringList{saved, figure}));
}

void TestSetupWindow::examplesOpenAndPlot_data()
{
    QTest::addColumn<int>("index");
    // A window of its own, since m_window is empty while a _data slot runs. Its actions die with
    // it at the end, so the table keeps only each entry's index and text.
    MainWindow window;
    const QList<QAction *> entries = window.setupFiles()->examples()->menu()->actions();
    // Each file installed is in the menu.
    QCOMPARE(entries.size(), 5);
    for (int i = 0; i < entries.size(); ++i)
        QTest::newRow(qPrintable(entries[i]->text())) << i;
}

void TestSetupWindow::examplesOpenAndPlot()
{
    QFETCH(int, index);
    const SetupExamples &examples = *m_window->setupFiles()->examples();
    // Relies on the menu listing the examples in the order examples() holds them; the title check
    // that follows catches a mismatch.
    const SetupExamples::Example &example = examples.examples().at(std::size_t(index));
    QAction *entry = examples.menu()->actions().at(index);
    QCOMPARE(entry->text(), example.title);
    // The sentence a teacher would say, which names what it shows.
    QCOMPARE(entry->statusTip(), example.setup.description);
    QVERIFY(entry->statusTip().startsWith(example.title, Qt::CaseInsensitive));

    entry->trigger();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QVERIFY(m_window->document().plotted());
    const Shown shown = shownIn(*m_window);
    for (std::size_t i = 0; i < shown.texts.size(); ++i)
        QCOMPARE(shown.texts[i], example.setup.texts[i]);
    QCOMPARE(shown.trueCurve, example.setup.trueCurve);
    QCOMPARE(m_window->statusBar()->currentMessage(), "Opened " + example.title);
    // Saved again untouched, it is the example's own setup, sentence and all.
    QCOMPARE(m_window->document().setup(), example.setup);
}

// The sentences are the files' own, in English, and said in the user's
// language where there is a translation: the program's copy of each must
// stay the file's.
void TestSetupWindow::examplesSpeakTheUsersLanguage()
{
    QStringList english;
    for (const QString &name : QDir(QStringLiteral(":/examples")).entryList()) {
        const SetupResult read = SetupFile::load(QStringLiteral(":/examples/") + name);
        QVERIFY(read);
        english << read.setup->description;
    }
    QCOMPARE(english.size(), 5);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/i18n/wave-interference_de.qm")));
    // Installed only while the window is built, which is when its entries must take on the German
    // sentences. Removing it at once keeps the language from reaching later tests.
    QCoreApplication::installTranslator(&german);
    const MainWindow window;
    QCoreApplication::removeTranslator(&german);
    for (const QAction *entry : window.setupFiles()->examples()->menu()->actions()) {
        QVERIFY(!entry->statusTip().isEmpty());
        // Qt gives back the source text where it finds no translation, so a sentence still equal
        // to one of the files' English ones was not translated.
        QVERIFY2(!english.contains(entry->statusTip()), qPrintable(entry->statusTip()));
    }
}

// Makes the QApplication that widgets need before the tests run.
QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
