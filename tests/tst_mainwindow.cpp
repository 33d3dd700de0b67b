/*
 * Drives the complete main window as a user would, through its buttons, menus, keys and resizing,
 * and checks what reaches the screen, the clipboard, the disk and the status bar. Before the tests
 * the form is plotted once as a window of its own, and that picture is kept as the reference for
 * the form inside the main window. Each test then gets a new window whose warnings and file
 * dialogs are replaced by recorders, so that no modal box stops the run. Tests that need a picture
 * call plot() first. Copying an image finishes later and is awaited through a signal, while saving
 * has finished when the action returns.
 */
#include "figure.h"
#include "form1.h"
#include "formlayout.h"
#include "formlayoutcheck.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "picturebox.h"
#include "plotmenu.h"
#include "saveservice.h"
#include "soundcontrol.h"
#include "statusbar.h"
#include "wavedocument.h"
#include "zoomtool.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Images of different formats never compare equal in Qt, even with the same pixels. Converting
// both sides to one format without alpha leaves just size and colours to be compared.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The menu bar's menu of that title, without its mnemonic.
QMenu *menuNamed(QMenuBar *bar, const QString &title)
{
    // Entries without a submenu are passed over, and the mnemonic's ampersand is dropped, so
    // "&File" is found as "File".
    for (QAction *action : bar->actions())
        if (action->menu() && action->text().remove('&') == title)
            return action->menu();
    return nullptr;
}

// Compares the whole text, so the "…" of "Open…" has to be given too. The result is null when
// nothing matches.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text().remove('&') == text)
            return action;
    return nullptr;
}

// The licence paragraph of the package's copyright file, its lines run on and
// its paragraphs parted by an empty line.
QString copyrightLicence()
{
    QFile file(QStringLiteral(WAVE_COPYRIGHT));
    // An unreadable file gives an empty text, which then fails the first check in
    // aboutNamesVersionAndLicence().
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    bool inLicence = false;
    // The licence is the indented block below the "License:" line, whose own text is not kept. A
    // line holding a blank and a period stands for an empty line, and the first line that isn't
    // indented ends the block.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith("License:"))
            inLicence = true;
        else if (inLicence && line == QLatin1String(" ."))
            lines << QStringLiteral("\n\n");
        else if (inLicence && line.startsWith(' '))
            lines << line.trimmed();
        else if (inLicence)
            break;
    }
    // Joining by blanks also puts one on either side of a paragraph mark. Lines "a", "b", mark,
    // "c" become "a b \n\n c", and the replacement makes that "a b\n\nc", which can be split at
    // the empty line.
    return lines.join(' ').replace(QLatin1String(" \n\n "), QLatin1String("\n\n"));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void formBetweenTheBars();
    void formLooksAsItDoesAlone();
    void cannotBeMadeSmallerThanFormAndBars_data();
    void cannotBeMadeSmallerThanFormAndBars();
    void scriptsClickWhereTheControlsAre();
    void menus_data();
    void menus();
    void fileMenuOpensThenSaves();
    void pictureActionsAreThePlotAreasOwn();
    void copyKeyCopiesWhatHasTheFocus_data();
    void copyKeyCopiesWhatHasTheFocus();
    void styleDecidesWhatIsCopied_data();
    void styleDecidesWhatIsCopied();
    void copyingLeavesTheEventLoopRunning();
    void savingLeavesTheEventLoopRunning_data();
    void savingLeavesTheEventLoopRunning();
    void statusBarShowsMessagesWhole();
    void savedFileIsNamedInTheStatusBar();
    void aboutNamesVersionAndLicence();
    void quitEndsTheEventLoopWithZero_data();
    void quitEndsTheEventLoopWithZero();

private:
    // Plots with the values now in the fields and expects no warning. A failed check in here
    // returns from plot() alone, so the calling test still runs on.
    void plot();

    std::unique_ptr<MainWindow> m_window;
    // Borrowed from m_window and gone with it, so it is renewed in init() and cleared in
    // cleanup().
    Form1 *m_form = nullptr;
    QImage m_alone; // the form as a window of its own, plotted
    // Each warning as "title: message", recorded in place of a message box.
    QStringList m_warnings;
    QStringList m_dialogs;
    // What the replaced file dialog returns. A test sets it before it triggers a save action.
    SaveService::FileChoice m_answer;
};

void TestMainWindow::initTestCase()
{
    // The about text is expected to show this name and version. The made-up number shows that it
    // is taken from the application and not written into the text.
    QCoreApplication::setApplicationName("wave-interference");
    QCoreApplication::setApplicationVersion("9.8.7");

    // Before any main window, which wraps the application's style. The
    // pointer is kept right of the windows (X11 keeps it in the screen's
    // corner), off the buttons that it would light up.
    QCursor::setPos(QPoint(4000, 4000));
    Form1 alone;
    alone.show();
    // Until the window is exposed it may not have its final look, and the picture taken below is
    // compared pixel for pixel.
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    alone.Command1->click();
    m_alone = rgb(alone.grab().toImage());
}

void TestMainWindow::init()
{
    // The test object lives through all tests, so what an earlier one recorded or answered has to
    // be cleared here.
    m_warnings.clear();
    m_dialogs.clear();
    m_answer = {};
    m_window = std::make_unique<MainWindow>();
    m_form = m_window->form();
    // Both presenters are set before the window is shown and before any test acts, so a warning or
    // file dialog can't open and wait for a user.
    m_form->setWarningPresenter([this](QWidget *, const QString &title, const QString &message) {
        m_warnings << title + QStringLiteral(": ") + message;
    });
    m_form->saveService()->setFileDialogPresenter([this](QWidget *, const QString &,
                                                         const QString &path,
                                                         const QList<SaveService::FileType> &) {
        m_dialogs << path;
        return m_answer;
    });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    // The window may already be gone, since copyingLeavesTheEventLoopRunning() destroys it itself.
    // Resetting an empty pointer does nothing.
    m_window.reset();
    m_form = nullptr;
}

void TestMainWindow::plot()
{
    // A real mouse click goes through the button's event handling, which a call of its slot would
    // bypass.
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
}

void TestMainWindow::layout_data()
{
    FormLayoutCheck::addRows();
}

void TestMainWindow::layout()
{
    // The same check runs once per row, each time on the form of a new main window, since init()
    // is called for every row.
    FormLayoutCheck::check(m_form);
}

void TestMainWindow::formBetweenTheBars()
{
    QCOMPARE(m_window->windowTitle(), QString("Simulating Wave interference"));
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(128, 128)));
    QCOMPARE(m_window->centralWidget(), m_form);

    const QRect bar = m_window->menuBar()->geometry();
    const QRect status = m_window->statusBar()->geometry();
    QVERIFY(m_window->menuBar()->isVisible() && m_window->statusBar()->isVisible());
    QVERIFY(bar.height() > 0 && status.height() > 0);
    // QRect::bottom() is the last row inside the rectangle, so the next widget starts one below. A
    // menu bar 22 high covers rows 0 to 21, and the form has to start at 22.
    QCOMPARE(m_form->geometry(), QRect(QPoint(0, bar.bottom() + 1), FormLayout::clientSize()));
    QCOMPARE(status.top(), m_form->geometry().bottom() + 1);
    QCOMPARE(m_window->size(), FormLayout::clientSize() + QSize(0, bar.height() + status.height()));
    // The form keeps the focus in the plot area, and its tab order.
    QCOMPARE(m_window->focusWidget(), m_form->Picture1);
}

// Pixel for pixel, controls and plot, whatever the main window does to the
// style and around the form.
void TestMainWindow::formLooksAsItDoesAlone()
{
    m_form->Command1->click();
    // Retried until it matches or times out, since the click's effects, such as the button's
    // released look, may be painted a little later.
    QTRY_COMPARE(rgb(m_form->grab().toImage()), m_alone);
}

void TestMainWindow::cannotBeMadeSmallerThanFormAndBars_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::newRow("larger") << QSize(1400, 900);
    QTest::newRow("smaller") << QSize(600, 400);
    QTest::newRow("as high as the form alone") << QSize(969, 543);
}

void TestMainWindow::cannotBeMadeSmallerThanFormAndBars()
{
    QFETCH(QSize, asked);
    // The bars' heights depend on style and font, so they are measured instead of being written
    // down as numbers.
    const int bars = m_window->menuBar()->height() + m_window->statusBar()->height();
    const QSize least = FormLayout::clientSize() + QSize(0, bars);
    QCOMPARE(m_window->windowHandle()->minimumSize(), least);
    if (QGuiApplication::platformName() == "xcb") {
        // What the window manager keeps to: WM_NORMAL_HINTS, in device pixels.
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(m_window->winId()), "WM_NORMAL_HINTS"});
        QVERIFY(xprop.waitForFinished(10000));
        const QString hints = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        // Qt's sizes are logical while the hint is in device pixels: at a ratio of 2, a least
        // height of 590 is announced as 1180.
        const QSize device = (QSizeF(least) * m_window->devicePixelRatioF()).toSize();
        QVERIFY2(
            hints.contains(
                QStringLiteral("minimum size: %1 by %2").arg(device.width()).arg(device.height())),
            qPrintable(hints));
    }
    m_window->resize(asked);
    // expandedTo() takes the larger value in each direction. With a least size of, say, 969 by
    // 590, asking for 600 by 400 gives 969 by 590, and 1400 by 900 stays as asked. The window
    // system may apply a size later, hence the retry.
    QTRY_COMPARE(m_window->size(), asked.expandedTo(least));
    // Whatever size the window ends up with, the controls keep their fixed places: a larger window
    // adds room around them and doesn't stretch the form.
    for (const FormLayout::Place &p : FormLayout::Controls) {
        // The name is passed with its length, so it need not end in a null character.
        const QString name = QString::fromLatin1(p.name.data(), qsizetype(p.name.size()));
        QCOMPARE(m_form->findChild<QWidget *>(name)->geometry(), FormLayout::geometry(p));
    }
}

// wave-layout, which the scripts take their clicks from, builds the window
// off screen: its points must be the controls' centres here too.
void TestMainWindow::scriptsClickWhereTheControlsAre()
{
    for (const char *name : {"Command1", "Command2", "Text5"}) {
        QProcess layout;
        // The tool runs as a process of its own, as it does for the scripts, and has to print the
        // same point that this visible window gives.
        layout.start(QStringLiteral(WAVE_LAYOUT_TOOL), {QString::fromLatin1(name)});
        QVERIFY(layout.waitForFinished(30'000));
        QCOMPARE(layout.exitCode(), 0);
        const QStringList xy = QString::fromLatin1(layout.readAllStandardOutput()).split(' ');
        QCOMPARE(xy.size(), 2);
        // The output is two numbers parted by a blank. The second still carries the line end,
        // which toInt() would otherwise have to deal with, so it is trimmed.
        const QPoint printed(xy[0].toInt(), xy[1].trimmed().toInt());
        const auto *control = m_form->findChild<QWidget *>(QString::fromLatin1(name));
        // The looser check comes first and names the control, so a point that misses it altogether
        // is told apart from one that is merely off centre.
        QVERIFY2(control->rect().contains(control->mapFrom(m_window.get(), printed)), name);
        QCOMPARE(printed, control->mapTo(m_window.get(), control->rect().center()));
    }
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("shortcut");

    // The standard keys are given as such where the platform decides them. The ones written out
    // are the program's own choice.
    QTest::newRow("Open") << "File"
                          << "Open…" << QKeySequence(QKeySequence::Open);
    QTest::newRow("Save Setup") << "File"
                                << "Save Setup…" << QKeySequence("Ctrl+Shift+S");
    QTest::newRow("Save Image") << "File"
                                << "Save Image…" << QKeySequence(QKeySequence::Save);
    // An empty sequence is an expectation too: the entry must have no shortcut.
    QTest::newRow("Save Data") << "File"
                               << "Save Data…" << QKeySequence();
    QTest::newRow("Export PDF") << "File"
                                << "Export PDF…" << QKeySequence();
    QTest::newRow("Print") << "File"
                           << "Print…" << QKeySequence("Ctrl+P");
    QTest::newRow("Print Preview") << "File"
                                   << "Print Preview…" << QKeySequence();
    QTest::newRow("Quit") << "File"
                          << "Quit" << QKeySequence("Ctrl+Q");
    QTest::newRow("Copy Image") << "Edit"
                                << "Copy Image" << QKeySequence("Ctrl+C");
    QTest::newRow("Screen style") << "View"
                                  << "Screen Style" << QKeySequence();
    QTest::newRow("Report style") << "View"
                                  << "Report Style" << QKeySequence();
    QTest::newRow("About") << "Help"
                           << "About" << QKeySequence();
}

void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QKeySequence, shortcut);
    QMenu *found = menuNamed(m_window->menuBar(), menu);
    QVERIFY2(found, qPrintable(menu));
    QAction *item = actionNamed(found, action);
    QVERIFY2(item, qPrintable(action));
    // Reached only with an entry that exists, since both lookups above return null for a missing
    // one and are checked first.
    QCOMPARE(item->shortcut(), shortcut);

    // The bar's titles are compared as a complete list, so an added, missing or moved menu fails
    // here in every row.
    const QStringList order{"File", "Edit", "View", "Sound", "Help"};
    QStringList titles;
    for (QAction *a : m_window->menuBar()->actions())
        titles << a->text().remove('&');
    QCOMPARE(titles, order);
}

// The File menu's parts come from three classes; a user reads them in this
// order: what opens, then what saves.
void TestMainWindow::fileMenuOpensThenSaves()
{
    QStringList entries;
    for (QAction *a : m_window->fileMenu()->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text().remove('&'));
    // Only the first six entries are fixed. What comes after them may change without touching this
    // test.
    QCOMPARE(entries.mid(0, 6),
             (QStringList{"Open…", "Open Recent", "Examples", "-", "Save Setup…", "Save Image…"}));
}

// One action in both places, so they cannot disagree; the style choice is
// exclusive and starts at the screen's.
void TestMainWindow::pictureActionsAreThePlotAreasOwn()
{
    PlotMenu *picture = m_form->plotMenu();
    QMenu *file = menuNamed(m_window->menuBar(), "File");
    QMenu *edit = menuNamed(m_window->menuBar(), "Edit");
    // Pointers are compared, not texts: a second action with the same name would pass by eye but
    // could have another enabled state.
    QCOMPARE(actionNamed(file, "Save Image…"), picture->saveImageAction());
    QCOMPARE(actionNamed(file, "Save Data…"), picture->saveDataAction());
    QCOMPARE(actionNamed(file, "Export PDF…"), picture->exportPdfAction());
    QCOMPARE(actionNamed(file, "Print…"), picture->printAction());
    QCOMPARE(actionNamed(file, "Print Preview…"), picture->printPreviewAction());
    QCOMPARE(actionNamed(edit, "Copy Image"), picture->copyImageAction());
    QList<QAction *> context = picture->menu()->actions();
    // Separators are taken out first, so the context menu may be grouped differently as long as
    // its actions keep this order.
    context.removeIf([](const QAction *a) { return a->isSeparator(); });
    const MeasuringView *measuring = m_window->measuring();
    QCOMPARE(context,
             (QList<QAction *>{
                 picture->saveImageAction(), picture->copyImageAction(), picture->saveDataAction(),
                 measuring->placeMarkerAction(), measuring->clearMarkersAction(),
                 m_window->zoom()->zoomInAction(), m_window->zoom()->zoomOutAction(),
                 m_window->zoom()->wholeSpanAction(), m_window->sound()->playAction()}));

    const QList<QAction *> all{picture->saveImageAction(), picture->copyImageAction(),
                               picture->saveDataAction(),  picture->exportPdfAction(),
                               picture->printAction(),     picture->printPreviewAction()};
    // Before the first plot there is no picture to save, copy or print, so all six are disabled. A
    // plot has to enable them together.
    for (const QAction *action : all)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    plot();
    for (const QAction *action : all)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));

    QVERIFY(m_window->screenStyleAction()->isChecked());
    QCOMPARE(m_window->document().style(), ExportStyle::Screen);
    // Checking one style must uncheck the other and reach the document. Going there and back shows
    // that both directions work.
    m_window->reportStyleAction()->trigger();
    QVERIFY(!m_window->screenStyleAction()->isChecked());
    QCOMPARE(m_window->document().style(), ExportStyle::Report);
    m_window->screenStyleAction()->trigger();
    QVERIFY(!m_window->reportStyleAction()->isChecked());
    QCOMPARE(m_window->document().style(), ExportStyle::Screen);
}

void TestMainWindow::copyKeyCopiesWhatHasTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("image"); // else the field's selected text
    QTest::newRow("wave 1's frequency copies its text") << "Text1" << false;
    QTest::newRow("the phase difference copies its text") << "Text5" << false;
    QTest::newRow("the plot area copies the picture") << "Picture1" << true;
    QTest::newRow("the Plot button copies the picture") << "Command1" << true;
}

void TestMainWindow::copyKeyCopiesWhatHasTheFocus()
{
    QFETCH(QString, focus);
    QFETCH(bool, image);
    plot();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *widget = m_form->findChild<QWidget *>(focus);
    widget->setFocus();
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->selectAll();
    // Known content replaces whatever an earlier row left on the clipboard, which could otherwise
    // pass for this row's copy.
    QGuiApplication::clipboard()->setText("before");

    // The spy has to exist before the key is pressed, or a signal sent at once would be missed.
    QSignalSpy imageCopied(m_form->saveService(), &SaveService::copied);
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    // A picture reaches the clipboard later and is announced by the signal. A field copies its
    // selected text while it handles the key, so there is nothing to wait for.
    if (image)
        QVERIFY(imageCopied.wait());
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    if (!image) {
        // The text must have come from the field alone. An image here would mean that the
        // picture's copy action had taken the key.
        QVERIFY(!copied->hasImage());
        QCOMPARE(copied->text(), qobject_cast<QLineEdit *>(widget)->text());
        return;
    }
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull())
        QSKIP("this platform's clipboard holds no image");
    QCOMPARE(rgb(picture), rgb(m_form->Picture1->image()));
}

void TestMainWindow::styleDecidesWhatIsCopied_data()
{
    QTest::addColumn<bool>("report");
    QTest::newRow("screen: the plot area's own image") << false;
    QTest::newRow("report: the report figure") << true;
}

void TestMainWindow::styleDecidesWhatIsCopied()
{
    QFETCH(bool, report);
    plot();
    (report ? m_window->reportStyleAction() : m_window->screenStyleAction())->trigger();
    QSignalSpy imageCopied(m_form->saveService(), &SaveService::copied);
    m_form->plotMenu()->copyImageAction()->trigger();
    QVERIFY(imageCopied.wait());
    const QImage copied = QGuiApplication::clipboard()->image();
    if (copied.isNull())
        QSKIP("this platform's clipboard holds no image");
    const qreal ratio = m_form->devicePixelRatioF();
    // On screen the copy is the plot area's image itself. The report figure is drawn anew here at
    // the form's pixel ratio, since a copy made at another ratio would differ in size.
    const QImage expected =
        report ? Figure::image(m_form->document().picture(), ExportStyle::Report, ratio)
               : m_form->Picture1->image();
    QCOMPARE(rgb(copied), rgb(expected));
}

// The report figure with the true curve takes long to draw: it is drawn
// while the window goes on, a second Copy meanwhile copies once more, and a
// window closed while one is drawn goes safely.
void TestMainWindow::copyingLeavesTheEventLoopRunning()
{
    // The true curve at 440 and 442, drawn in the report style, makes the work long enough for the
    // second Copy to arrive while the first is still running.
    m_window->measuring()->trueCurveAction()->setChecked(true);
    m_form->Text1->setText("440");
    m_form->Text3->setText("442");
    plot();
    m_window->reportStyleAction()->trigger();
    QSignalSpy copied(m_form->saveService(), &SaveService::copied);
    int ticks = 0;
    // An interval of 0 fires on every pass of the event loop, so any tick proves that the loop was
    // running. The timer is declared after the counter and so is destroyed before it, which keeps
    // the captured reference valid.
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    m_form->plotMenu()->copyImageAction()->trigger();
    QVERIFY(m_form->saveService()->isCopying());
    m_form->plotMenu()->copyImageAction()->trigger();
    // The event loop has not run since the first Copy, so no finished copy can have been announced
    // yet.
    QVERIFY(copied.isEmpty());
    QVERIFY(copied.wait(60'000));
    QVERIFY(ticks > 0);
    // Leaves time for a late second signal. Two Copy requests made in a row must end in exactly
    // one announcement.
    QTest::qWait(50);
    QCOMPARE(copied.count(), 1);
    QVERIFY(!m_form->saveService()->isCopying());

    // Starts another copy and destroys the window while it is still running. The test passes if
    // that neither crashes nor hangs, and cleanup() then finds no window left.
    m_form->plotMenu()->copyImageAction()->trigger();
    QVERIFY(m_form->saveService()->isCopying());
    m_window.reset();
}

// Once a plot fills the bar's entries, a menu hint and "Saved …" still show
// whole, read as the bar draws them; one too long for the bar is elided and
// whole in its tooltip; the entries come back after it.
void TestMainWindow::statusBarShowsMessagesWhole()
{
    plot();
    // Two markers are placed so that the markers' entry is filled as well, next to the beat's.
    m_window->measuring()->placeMarkerAction()->trigger();
    m_window->measuring()->placeMarkerAction()->trigger();
    auto *bar = m_window->status();
    const auto *beat = bar->findChild<QLabel *>("beat");
    const auto *markers = bar->findChild<QLabel *>("markers");
    QTRY_VERIFY(beat->isVisible() && markers->isVisible());
    // The entry must fit without being shortened, so that the comparison with its tooltip at the
    // end means something.
    QVERIFY(!beat->text().endsWith(u'…'));

    QAction *place = m_window->measuring()->placeMarkerAction();
    // Shows the hint the way hovering over the menu entry does, by sending the window a status tip
    // event.
    place->showStatusText(m_window.get());
    QVERIFY(place->statusTip().contains("Shift+click"));
    QCOMPARE(bar->shownMessage(), place->statusTip());
    QVERIFY(!beat->isVisible() && !markers->isVisible());

    const QString saved = "Saved /home/someone/Documents/" + QString(40, u'x') + "/waves.png";
    m_window->showStatus(saved);
    QCOMPARE(bar->shownMessage(), saved);
    const QString tooLong = "Saved /" + QString(400, u'y') + ".png";
    m_window->showStatus(tooLong);
    // The shown text ends in one "…" character. Without it, the rest must be the beginning of the
    // message: "Saved /yyy…" leaves "Saved /yyy".
    QVERIFY(bar->shownMessage().endsWith(u'…'));
    QVERIFY(tooLong.startsWith(bar->shownMessage().chopped(1)));
    QCOMPARE(bar->toolTip(), tooLong);
    // The description carries the whole message too, so a screen reader isn't given the shortened
    // one.
    QCOMPARE(bar->accessibleDescription(), tooLong);

    bar->clearMessage();
    QVERIFY(beat->isVisible() && markers->isVisible());
    // An entry's tooltip holds its whole text, so equality shows that it came back unshortened.
    QCOMPARE(beat->text(), beat->toolTip());
}

void TestMainWindow::savingLeavesTheEventLoopRunning_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Save Image…, a PNG") << "waves.png";
    QTest::newRow("Save Image…, a PDF") << "waves.pdf";
}

// The file is written while the event loop goes on: a timer fires during
// the save, and the file is whole when it returns.
void TestMainWindow::savingLeavesTheEventLoopRunning()
{
    QFETCH(QString, file);
    m_window->measuring()->trueCurveAction()->setChecked(true);
    m_form->Text1->setText("440");
    m_form->Text3->setText("442");
    plot();
    m_window->reportStyleAction()->trigger();
    QTemporaryDir dir;
    // The recorder in init() hands this to the save action, and the file's ending is what differs
    // between the two rows.
    m_answer = {dir.filePath(file), 0};
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    m_form->plotMenu()->saveImageAction()->trigger();
    // There is no wait between the trigger and this line, so the ticks can only have come from an
    // event loop run inside the save itself.
    QVERIFY(ticks > 0);
    QVERIFY(m_warnings.isEmpty());
    QFile written(m_answer.path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Already read here without waiting: once the action returns, the file must be complete and
    // not merely begun.
    QVERIFY(written.size() > 1000);
    QVERIFY(m_window->statusBar()->currentMessage().startsWith("Saved "));
}

void TestMainWindow::savedFileIsNamedInTheStatusBar()
{
    plot();
    QTemporaryDir dir;
    m_answer = {dir.filePath("waves.csv"), 0};
    m_form->plotMenu()->saveDataAction()->trigger();
    QVERIFY(m_warnings.isEmpty());
    QVERIFY(QFile::exists(m_answer.path));
    QCOMPARE(m_window->statusBar()->currentMessage(), "Saved " + m_answer.path);

    // A file that cannot be written is a message, and no news in the bar.
    m_window->statusBar()->clearMessage();
    // The folder doesn't exist, so the file can't be created. The bar was emptied just before, or
    // the previous "Saved" message would still stand there and hide a wrong one.
    m_answer = {dir.filePath("no folder/waves.csv"), 0};
    m_form->plotMenu()->saveDataAction()->trigger();
    QCOMPARE(m_warnings.size(), 1);
    // The warning has to name the path, so that the user can see which file was not written.
    QVERIFY2(m_warnings[0].contains(m_answer.path), qPrintable(m_warnings[0]));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
}

void TestMainWindow::aboutNamesVersionAndLicence()
{
    const QString licence = copyrightLicence();
    QVERIFY2(licence.startsWith("wave-interference is free software"), qPrintable(licence));
    QVERIFY2(
        licence.contains("version 3 of the License, or (at your option) any later version.\n\n"),
        qPrintable(licence));
    const QString text = MainWindow::aboutText();
    // The box shows HTML while the licence is plain text. Turning the former into plain text lets
    // the paragraphs be compared without regard to markup.
    const QString plain = QTextDocumentFragment::fromHtml(text).toPlainText();
    QVERIFY2(plain.contains("wave-interference 9.8.7"), qPrintable(plain));
    for (const QString &paragraph : licence.split("\n\n"))
        QVERIFY2(plain.contains(paragraph), qPrintable(plain));
    QVERIFY2(text.contains("href=\"https://www.gnu.org/licenses/gpl-3.0.html\""), qPrintable(text));

    QString shown;
    bool linksOpen = false;
    // Set up before the trigger because the box is modal and the trigger returns only once it is
    // closed. The timer fires inside the box's own event loop, reads the box and accepts it. The
    // captured locals outlive this, since the test is still waiting in trigger().
    QTimer::singleShot(0, this, [&shown, &linksOpen] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        shown = box->text();
        // Qt's message box gives its text label this object name. The label decides whether a
        // click on the licence link opens a browser.
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            linksOpen = label->openExternalLinks();
        box->accept();
    });
    m_window->aboutAction()->trigger();
    QCOMPARE(shown, text);
    QVERIFY(linksOpen);
}

void TestMainWindow::quitEndsTheEventLoopWithZero_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("File ▸ Quit") << false;
    QTest::newRow("Ctrl+Q in a field") << true;
}

void TestMainWindow::quitEndsTheEventLoopWithZero()
{
    QFETCH(bool, byKey);
    // Queued so that it runs once exec() below has started, since quitting has no effect on a loop
    // that isn't running yet.
    QTimer::singleShot(0, m_window.get(), [this, byKey] {
        if (!byKey) {
            m_window->quitAction()->trigger();
            return;
        }
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The key is sent while a text field has the focus, which must not keep the shortcut from
        // reaching the menu.
        m_form->Text2->setFocus();
        QTest::keyClick(m_form->Text2, Qt::Key_Q, Qt::ControlModifier);
    });
    // Should quitting fail, this ends the loop after five seconds with 99, so the comparison below
    // fails instead of the test hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
}

// Unlike the appless tests, these need a QApplication for their widgets, and QTEST_MAIN creates
// one before the test object.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
