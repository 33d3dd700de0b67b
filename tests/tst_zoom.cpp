// Zooming and panning the plot area's time as the user does it: View's
// entries and their shortcuts, the plot area's keys, the wheel and drags;
// the markers' keys and Shift+click beside them, the readout in the units
// shown, and the playhead while its time is shown.
#include "displaylist.h"
#include "form1.h"
#include "formlayout.h"
#include "mainwindow.h"
#include "picturebox.h"
#include "picturelayers.h"
#include "plotmenu.h"
#include "saveservice.h"
#include "singletext.h"
#include "spanoverview.h"
#include "spanview.h"
#include "statusbar.h"
#include "timespan.h"
#include "wavedocument.h"
#include "zoomtool.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

// Lets a TimeSpan travel in a QVariant, which the TimeSpan columns of the data tables and their
// QFETCH need. It stands at global scope, ahead of the namespace and of the first use.
Q_DECLARE_METATYPE(TimeSpan)

namespace {

// The plot area in logical pixels. The tests take time from it: a pixel is the span's width
// divided by Size.width(), and the middle pixel is the middle of the span.
constexpr QSize Size = FormLayout::plotSize();

// The tolerance is 1e-9 absolute up to a magnitude of 1 and relative to b, the expected value,
// above it. For the narrowest span used here, 5 + 1e-6, the start may be off by 5e-9 and the width
// by 1e-9, so a wrongly halved width of 5e-7 still shows.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Writes a span as its start and its width, not its end: 4 to 5 seconds reads "4 + 1". Twelve
// digits keep a start such as 4.9999995 apart from 5.
QByteArray text(const TimeSpan &span)
{
    return QByteArray::number(span.start(), 'g', 12) + " + " +
           QByteArray::number(span.width(), 'g', 12);
}

// A macro rather than a function, so that a failing QVERIFY2 returns from the test itself and
// reports the test's own line. The arguments are evaluated more than once and must have no side
// effects.
#define COMPARE_SPAN(actual, expected)                                                             \
    QVERIFY2(near((actual).start(), (expected).start()) &&                                         \
                 near((actual).width(), (expected).width()),                                       \
             text(actual) + ", not " + text(expected))

} // namespace

// Every test gets a window of its own from init() and works on it from outside, by actions, keys,
// wheel and mouse events, then reads the result back from the window's document. Tests that need a
// plot call plot() first. Drags take effect while their event is being sent, but wheel turns only
// later from the event loop, so checks after a wheel turn have to wait.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and again around each row of its
    // data, so no row sees the span, style or markers another has left.
    void init();
    void cleanup();

    void viewEntries();
    void contextMenuEntries();
    void keys_data();
    void keys();
    void markerKeysStillMoveTheMarker();
    void wheelZoomsAboutThePointer();
    void wheelTurnsFasterThanFramesAreOne();
    void wheelPans_data();
    void wheelPans();
    void middleDragPans();
    void controlDragZoomsToTheDrag();
    void plotKeepsTheSpanAndTheReadoutReadsIt();
    void playheadWhileItsTimeIsShown();
    void readoutTellsThePixelsApart_data();
    void readoutTellsThePixelsApart();
    void statusAndDescriptionSayTheSpan();
    void writersTakeTheSpanShown();
    void commandLineSpanIsTheWindowsSpan_data();
    void commandLineSpanIsTheWindowsSpan();
    void reportTicksInTheSpansUnit_data();
    void reportTicksInTheSpansUnit();
    void reportDetailOfTheSpanShown();

private:
    // These helpers are plain private members, because Qt Test takes a private slot without
    // arguments for a test and would run it.
    void plot();
    void chooseFromContextMenu(QAction *entry);
    void sendWheel(double x, QPoint angle, Qt::KeyboardModifiers modifiers = {});
    void sendMouse(QEvent::Type type, double x, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = {});
    // Goes through m_window at each call, so it may be used only between init() and cleanup().
    WaveDocument &document() const { return m_window->document(); }
    // Returns a copy, so a span kept by a test does not change with the window; the comparisons
    // call it anew to read the current one.
    TimeSpan span() const { return document().span(); }

    std::unique_ptr<MainWindow> m_window;
    // Taken from m_window, which init() replaces for each test; m_window holds the ownership.
    Form1 *m_form = nullptr;
};

void TestZoom::init()
{
    m_window = std::make_unique<MainWindow>();
    m_form = m_window->form();
    // A warning, such as one about a field's content, becomes a failure with its message instead
    // of a dialog waiting for a user. QFAIL returns from the lambda only, so the test goes on,
    // already marked as failed.
    m_form->setWarningPresenter(
        [](QWidget *, const QString &, const QString &message) { QFAIL(qPrintable(message)); });
    m_window->show();
    // The tests map positions to the screen and open menus over the window, so they wait until it
    // is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_form->Picture1->setFocus();
}

void TestZoom::cleanup()
{
    // Destroys the window before the next init(); otherwise make_unique there would build the new
    // window while the old one still stood.
    m_window.reset();
}

// Presses the Plot button as a user would, with whatever the fields hold at that moment. The span
// is left as it is.
void TestZoom::plot()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    // The click may have given the button the focus, so it goes back to the plot area.
    m_form->Picture1->setFocus();
}

// Sends one wheel event at x, halfway down the plot area. The angle is in eighths of a degree, 120
// to a notch, with y for the usual wheel and x for a horizontal one. The pixel delta stays null,
// as from a plain mouse wheel, so the angle is what counts.
void TestZoom::sendWheel(double x, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(x, Size.height() / 2.0);
    QWheelEvent wheel(at, m_form->Picture1->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_form->Picture1, &wheel);
}

// Sends a mouse event halfway down the plot area; x may be fractional, which QTest's own mouse
// functions do not allow. `button` is the one that changed, NoButton for a move, and `buttons` are
// those held after the event: a press includes its button, a release leaves it out.
void TestZoom::sendMouse(QEvent::Type type, double x, Qt::MouseButton button,
                         Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(x, Size.height() / 2.0);
    QMouseEvent event(type, at, m_form->Picture1->mapToGlobal(at), button, buttons, modifiers);
    QCoreApplication::sendEvent(m_form->Picture1, &event);
}

void TestZoom::viewEntries()
{
    ZoomTool *zoom = m_window->zoom();
    const QList<QAction *> entries = m_window->viewMenu()->actions();
    for (QAction *action : {zoom->zoomInAction(), zoom->zoomOutAction(), zoom->wholeSpanAction()})
        QVERIFY2(entries.contains(action), qPrintable(action->text()));
    QCOMPARE(zoom->zoomInAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(zoom->zoomOutAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(zoom->wholeSpanAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    QVERIFY(span().isWhole());
    // The whole span is 10 s. Zooming in halves the width about the middle, so 0 + 10 becomes 2.5
    // + 5 and then 3.75 + 2.5, with 5 s in the middle throughout; zooming out doubles it again.
    zoom->zoomInAction()->trigger();
    COMPARE_SPAN(span(), TimeSpan(2.5, 5.0));
    zoom->zoomInAction()->trigger();
    COMPARE_SPAN(span(), TimeSpan(3.75, 2.5));
    zoom->zoomOutAction()->trigger();
    COMPARE_SPAN(span(), TimeSpan(2.5, 5.0));
    zoom->wholeSpanAction()->trigger();
    QVERIFY(span().isWhole());

    // The shortcuts work wherever the focus is in the active window, a
    // field too.
    m_window->activateWindow();
    // A window's shortcuts fire only while that window is active, so the keys must not be sent
    // before.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_form->Text1->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Plus, Qt::ControlModifier);
    COMPARE_SPAN(span(), TimeSpan(2.5, 5.0));
    QTest::keyClick(m_window.get(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(span().isWhole());
    // The field still holds the value it opened with, so both key presses were taken as shortcuts
    // and nothing was typed.
    QCOMPARE(m_form->Text1->text(), QStringLiteral("1"));
}

// What a right click on the plot area offers and a click on an entry does.
void TestZoom::chooseFromContextMenu(QAction *entry)
{
    QMenu *menu = m_form->plotMenu()->menu();
    const QPoint at(300, 200);
    // A real context menu event rather than a call to popup(), so that the plot area's own
    // handling of the right click is tested too.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, m_form->Picture1->mapToGlobal(at));
    // The handler has to return with the menu still open. A menu run by a nested exec() would hold
    // the test here, and the click below would never be sent.
    QCoreApplication::sendEvent(m_form->Picture1, &click);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Checked before the click, so that a disabled entry is reported by its name and not as a span
    // that failed to change.
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    // actionGeometry() is in the menu's own coordinates, which is what mouseClick() expects for
    // the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // The next step opens the same menu again, so it has to be closed first.
    QTRY_VERIFY(!menu->isVisible());
}

// The plot area's menu has View's zoom entries, the same actions, in a
// group of their own; chosen there they change the span as from View.
void TestZoom::contextMenuEntries()
{
    ZoomTool *zoom = m_window->zoom();
    const QList<QAction *> entries = m_form->plotMenu()->menu()->actions();
    const qsizetype first = entries.indexOf(zoom->zoomInAction());
    // indexOf() gives -1 for a missing entry, and 0 would leave no room for the separator that is
    // read at first - 1.
    QVERIFY(first > 0);
    QVERIFY(entries[first - 1]->isSeparator());
    QCOMPARE(entries.mid(first, 3), (QList<QAction *>{zoom->zoomInAction(), zoom->zoomOutAction(),
                                                      zoom->wholeSpanAction()}));
    // The group may be the last in the menu; the size is compared first so that entries[first + 3]
    // is not read past the end.
    QVERIFY(first + 3 == entries.size() || entries[first + 3]->isSeparator());

    plot();
    // The steps build on each other: each starts from the span the one before left. TimeSpan() is
    // the whole 10 s.
    const std::array<std::pair<QAction *, TimeSpan>, 4> steps{{
        {zoom->zoomInAction(), TimeSpan(2.5, 5.0)},
        {zoom->zoomInAction(), TimeSpan(3.75, 2.5)},
        {zoom->zoomOutAction(), TimeSpan(2.5, 5.0)},
        {zoom->wholeSpanAction(), TimeSpan()},
    }};
    for (const auto &[entry, after] : steps) {
        chooseFromContextMenu(entry);
        // A QVERIFY that fails inside chooseFromContextMenu() returns from that helper alone, so
        // the loop has to stop here itself.
        if (QTest::currentTestFailed())
            return;
        COMPARE_SPAN(span(), after);
    }
}

void TestZoom::keys_data()
{
    QTest::addColumn<TimeSpan>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TimeSpan>("after");

    // A variable of the column's exact type: Qt Test checks the type streamed into a row, and a
    // bare Qt::NoModifier would be the enum and not the flags.
    const Qt::KeyboardModifiers none;
    // From 4 to 5 seconds, with room on both sides, so the rows can zoom out and move either way
    // without reaching an end of the whole span.
    const TimeSpan second(4.0, 1.0);
    QTest::newRow("+ about the middle")
        << TimeSpan() << int(Qt::Key_Plus) << none << TimeSpan(2.5, 5.0);
    QTest::newRow("+ on the keypad")
        << second << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << TimeSpan(4.25, 0.5);
    // Doubling 4 + 1 about its middle, 4.5, gives 3.5 + 2.
    QTest::newRow("-") << second << int(Qt::Key_Minus) << none << TimeSpan(3.5, 2.0);
    // There is nothing beyond the whole span, so zooming out of it leaves it as it is.
    QTest::newRow("- at the whole") << TimeSpan() << int(Qt::Key_Minus) << none << TimeSpan();
    QTest::newRow("Home") << second << int(Qt::Key_Home) << none << TimeSpan(0.0, 1.0);
    // Home and End keep the width and move the span to an end: with a width of 1 the last possible
    // start is 10 - 1 = 9.
    QTest::newRow("End") << second << int(Qt::Key_End) << none << TimeSpan(9.0, 1.0);
    // Ctrl with an arrow moves the span by a tenth of its width, here 0.1 s.
    QTest::newRow("Ctrl+Left") << second << int(Qt::Key_Left)
                               << Qt::KeyboardModifiers(Qt::ControlModifier) << TimeSpan(3.9, 1.0);
    QTest::newRow("Ctrl+Right") << second << int(Qt::Key_Right)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << TimeSpan(4.1, 1.0);
    // The span stops at the end of the whole with its width kept; it is not cut shorter.
    QTest::newRow("Ctrl+Right at the end")
        << TimeSpan(9.0, 1.0) << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << TimeSpan(9.0, 1.0);
    QTest::newRow("0") << second << int(Qt::Key_0) << none << TimeSpan();
    // A microsecond is the narrowest span. Halving it would move the width by 5e-7, far more than
    // the 1e-9 that near() allows, so the row does notice a zoom beyond the limit.
    QTest::newRow("narrowest +") << TimeSpan(5.0, 1e-6) << int(Qt::Key_Plus) << none
                                 << TimeSpan(5.0, 1e-6);
}

void TestZoom::keys()
{
    QFETCH(TimeSpan, before);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TimeSpan, after);
    plot();
    document().setSpan(before);
    // The key is sent straight to the plot area, so the row does not depend on which widget has
    // the focus.
    QTest::keyClick(m_form->Picture1, Qt::Key(key), modifiers);
    COMPARE_SPAN(span(), after);
}

// Left and Right move the marker picked, Ctrl+Left and Ctrl+Right the span;
// a marker's pixel is the span's.
void TestZoom::markerKeysStillMoveTheMarker()
{
    plot();
    document().setSpan(TimeSpan(4.0, 1.0));
    // Shift+click puts down a marker, here in the middle of 4 to 5 s and so at about 4.5 s.
    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(Size.width() / 2, 5));
    QCOMPARE(document().layers().markers.size(), std::size_t(1));
    const double at = document().layers().markers[0].time;
    // The range is loose on purpose: the exact time becomes the starting point from which the
    // moves below are measured.
    QVERIFY2(at > 4.4 && at < 4.6, QByteArray::number(at));
    QTest::keyClick(m_form->Picture1, Qt::Key_Right);
    // One press moves the marker by one pixel, which in a span of 1 s is 1 / Size.width() seconds.
    // At the whole span the same pixel would be ten times as long.
    QVERIFY(near(document().layers().markers[0].time, at + 1.0 / Size.width()));
    COMPARE_SPAN(span(), TimeSpan(4.0, 1.0));
    QTest::keyClick(m_form->Picture1, Qt::Key_Right, Qt::ControlModifier);
    // Moving the span leaves the marker's time alone, although its place on the plot changes.
    QVERIFY(near(document().layers().markers[0].time, at + 1.0 / Size.width()));
    COMPARE_SPAN(span(), TimeSpan(4.1, 1.0));
}

// A notch in shows 0.8 of the span, the time under the pointer staying
// under it; a notch out undoes it.
void TestZoom::wheelZoomsAboutThePointer()
{
    // A quarter of the way across the whole span, so the pointer is at 2.5 s.
    const double x = Size.width() / 4.0;
    sendWheel(x, QPoint(0, 120));
    QTRY_VERIFY(!span().isWhole());
    // One notch makes the width 10 * 0.8 = 8. For 2.5 s to stay a quarter of the way across, the
    // start has to be 2.5 - 0.25 * 8 = 0.5.
    COMPARE_SPAN(span(), TimeSpan(2.5 - 0.25 * 8.0, 8.0));
    sendWheel(x, QPoint(0, -120));
    // The notch out divides by the same factor, 8 / 0.8 = 10, and the result has to count as the
    // whole span again, not as one that differs by a rounding error.
    QTRY_VERIFY(span().isWhole());
}

// Wheel events that come before the next update add up to a single change of the span, so fast
// turning does not redraw the plot once per notch.
void TestZoom::wheelTurnsFasterThanFramesAreOne()
{
    QSignalSpy changes(&document(), &WaveDocument::spanChanged);
    for (int i = 0; i < 5; ++i)
        sendWheel(Size.width() / 2.0, QPoint(0, 120));
    // No event loop has run since the first event, so nothing may have changed yet: the notches
    // are only collected.
    QVERIFY(changes.isEmpty());
    QTRY_COMPARE(changes.size(), 1);
    // Five notches multiply: 10 * 0.8^5 = 3.2768, which about the middle starts at 5 - 1.6384 =
    // 3.3616.
    const double width = 10.0 * std::pow(ZoomTool::NotchFactor, 5);
    COMPARE_SPAN(span(), TimeSpan(5.0 - width / 2, width));
    // Leaves time for a second, late change to arrive, which the count below would then show.
    QTest::qWait(50);
    QCOMPARE(changes.size(), 1);
}

void TestZoom::wheelPans_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("start");

    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    // A notch pans by a tenth of the width, 0.1 s here. Turning down, a negative angle, goes to
    // later times.
    QTest::newRow("Shift+wheel down: later") << QPoint(0, -120) << shift << 4.1;
    QTest::newRow("Shift+wheel up: earlier") << QPoint(0, 120) << shift << 3.9;
    // Two notches, -240, move the span by two tenths to 4.2, and a horizontal wheel needs no Shift
    // for it.
    QTest::newRow("horizontal wheel") << QPoint(-240, 0) << Qt::KeyboardModifiers() << 4.2;
    QTest::newRow("Shift and horizontal") << QPoint(120, 0) << shift << 3.9;
}

void TestZoom::wheelPans()
{
    QFETCH(QPoint, angle);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, start);
    document().setSpan(TimeSpan(4.0, 1.0));
    sendWheel(100, angle, modifiers);
    // The pan is applied from the event loop, so wait for the start to move at all before
    // comparing where it went.
    QTRY_VERIFY(span().start() != 4.0);
    COMPARE_SPAN(span(), TimeSpan(start, 1.0));
}

// The time under the pointer follows it; the readout follows the pointer
// all the while.
void TestZoom::middleDragPans()
{
    plot();
    document().setSpan(TimeSpan(4.0, 1.0));
    const double perPixel = 1.0 / Size.width();
    sendMouse(QEvent::MouseButtonPress, 500, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(QEvent::MouseMove, 400, Qt::NoButton, Qt::MiddleButton);
    // The pointer went 100 pixels left, and for the time it took hold of to stay under it the span
    // has to start 100 pixels' worth later. The move has taken effect already, so there is no
    // waiting.
    COMPARE_SPAN(span(), TimeSpan(4.0 + 100 * perPixel, 1.0));
    QVERIFY(m_form->Label3->text().startsWith(QStringLiteral("(4.")));
    sendMouse(QEvent::MouseMove, 550, Qt::NoButton, Qt::MiddleButton);
    // Measured from the press at 500 and not from the last move: at 550 the pointer is 50 pixels
    // right of it, so the span starts 50 pixels' worth before 4.
    COMPARE_SPAN(span(), TimeSpan(4.0 - 50 * perPixel, 1.0));
    sendMouse(QEvent::MouseButtonRelease, 550, Qt::MiddleButton, Qt::NoButton);
    // A move with no button held after the release must not pan any further.
    sendMouse(QEvent::MouseMove, 300, Qt::NoButton, Qt::NoButton);
    COMPARE_SPAN(span(), TimeSpan(4.0 - 50 * perPixel, 1.0));
}

// Ctrl+drag zooms to the time between press and release, either way; a
// Ctrl+click is no drag and puts down no marker.
void TestZoom::controlDragZoomsToTheDrag()
{
    plot();
    // A quarter of the width is 2.5 s at the whole span.
    const double quarter = Size.width() / 4.0;
    // The drag runs backwards, from 5 s to 2.5 s, and has to give the same 2.5 + 2.5 as one from
    // left to right.
    sendMouse(QEvent::MouseButtonPress, 2 * quarter, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    sendMouse(QEvent::MouseMove, 1.5 * quarter, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    // While the drag goes on the span stays as it was; the release is what zooms.
    QVERIFY(span().isWhole());
    sendMouse(QEvent::MouseButtonRelease, quarter, Qt::LeftButton, Qt::NoButton,
              Qt::ControlModifier);
    COMPARE_SPAN(span(), TimeSpan(2.5, 2.5));

    // Press and release lie one pixel apart, which still counts as a click. Taken as a drag it
    // would zoom to a single pixel's time.
    sendMouse(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    sendMouse(QEvent::MouseButtonRelease, 101, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    COMPARE_SPAN(span(), TimeSpan(2.5, 2.5));
    QVERIFY(document().layers().markers.empty());
}

// Plot draws anew in the span shown; the readout gives the time of the
// pointer in it, and at the whole span the plot's own units again.
void TestZoom::plotKeepsTheSpanAndTheReadoutReadsIt()
{
    plot();
    const TimeSpan shown(6.0, 0.5);
    document().setSpan(shown);
    // Another first frequency, so the second plot() really draws a different picture and does not
    // just keep the old one.
    m_form->Text1->setText(QStringLiteral("3"));
    plot();
    COMPARE_SPAN(span(), shown);
    // A move without buttons, because the readout is brought up to date by the pointer. The middle
    // of 6 + 0.5 is 6.25.
    sendMouse(QEvent::MouseMove, Size.width() / 2.0, Qt::NoButton, Qt::NoButton);
    QVERIFY2(m_form->Label3->text().startsWith(QStringLiteral("(6.25")),
             qPrintable(m_form->Label3->text()));
    document().setSpan(TimeSpan());
    sendMouse(QEvent::MouseMove, Size.width() / 2.0, Qt::NoButton, Qt::NoButton);
    // At the whole span the expected text comes from the picture's own scale, with both numbers in
    // single precision.
    const QPointF units =
        document().picture().scale().toUnits(QPointF(Size.width() / 2.0, Size.height() / 2.0));
    QCOMPARE(m_form->Label3->text(),
             QStringLiteral("(%1, %2)")
                 .arg(singleText(toSingle(units.x())), singleText(toSingle(units.y()))));
}

void TestZoom::playheadWhileItsTimeIsShown()
{
    plot();
    document().setSpan(TimeSpan(4.0, 1.0));
    document().setPlayhead(4.5);
    // playhead() is the playhead's x in the plot area and is empty while its time lies outside the
    // span. 4.5 s is the middle of 4 to 5 s.
    QVERIFY(m_form->Picture1->playhead());
    QVERIFY(std::fabs(*m_form->Picture1->playhead() - Size.width() / 2.0) < 1e-6);
    document().setPlayhead(1.0);
    QVERIFY(!m_form->Picture1->playhead());
    // The playhead is still at 1 s and only the span changes: 0.5 to 1.5 s takes it in, so it has
    // to come back without being set again.
    document().setSpan(TimeSpan(0.5, 1.0));
    QVERIFY(m_form->Picture1->playhead());
    document().setPlayhead(std::nullopt);
    QVERIFY(!m_form->Picture1->playhead());
}

void TestZoom::readoutTellsThePixelsApart_data()
{
    QTest::addColumn<TimeSpan>("shown");
    QTest::addColumn<QString>("middle");

    // The decimals grow as the span narrows, five for 10 ms, six for 1 ms and nine for 1 us, and
    // trailing zeros stay. The middle of 0.5 + 0.01 is 0.505, shown as 0.50500.
    QTest::newRow("10 ms") << TimeSpan(0.5, 0.01) << QStringLiteral("0.50500");
    QTest::newRow("1 ms") << TimeSpan(2.0, 0.001) << QStringLiteral("2.000500");
    // Near 5 a single-precision number has steps of about 4.8e-7, half of this whole span, so the
    // time must not pass through single precision on its way to the readout.
    QTest::newRow("1 us near 5 s") << TimeSpan(4.9999995, 1e-6) << QStringLiteral("5.000000000");
    QTest::newRow("1 us at the end") << TimeSpan(9.999999, 1e-6) << QStringLiteral("9.999999500");
}

// The time under the pointer in the middle, and a pixel on from it, the
// value in the readout's own single-precision text.
void TestZoom::readoutTellsThePixelsApart()
{
    QFETCH(TimeSpan, shown);
    QFETCH(QString, middle);
    plot();
    document().setSpan(shown);
    const double x = Size.width() / 2.0;
    sendMouse(QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton);
    const QString here = m_form->Label3->text();
    const QPointF units = document().picture().scale().toUnits(QPointF(x, Size.height() / 2.0));
    QCOMPARE(here, QStringLiteral("(%1, %2)").arg(middle, singleText(toSingle(units.y()))));
    // The height is the same, so the second number does not change and the difference has to come
    // from the time of the next pixel.
    sendMouse(QEvent::MouseMove, x + 1, Qt::NoButton, Qt::NoButton);
    QVERIFY(m_form->Label3->text() != here);
}

void TestZoom::statusAndDescriptionSayTheSpan()
{
    plot();
    // The status bar's entry is found by its object name, so renaming the label breaks this test.
    const auto *entry = m_window->statusBar()->findChild<QLabel *>(QStringLiteral("span"));
    QVERIFY(entry);
    SpanOverview *overview = m_window->spanView()->overview();
    // Kept to compare with later: zooming in appends a sentence to this text, and returning to the
    // whole span has to take it away again.
    const QString whole = m_form->Picture1->accessibleDescription();
    QCOMPARE(StatusBar::entryText(entry), QString());
    QVERIFY(!overview->isVisible());

    document().setSpan(TimeSpan(0.5, 0.01));
    // The magnification is the whole span over the one shown: 10 / 0.01 = 1000.
    QCOMPARE(StatusBar::entryText(entry), QStringLiteral("0.500 to 0.510 s shown, 1000\u00D7"));
    QCOMPARE(m_form->Picture1->accessibleDescription(),
             whole + QStringLiteral(" It shows 0.500 to 0.510 seconds, magnified 1000 times."));
    QVERIFY(overview->isVisible());
    // A hundredth of the strip, at its twentieth: one pixel wide or two.
    const QRect strip = overview->rect();
    const QRect shown = overview->spanRect();
    QVERIFY(strip.contains(shown));
    QVERIFY2(shown.width() >= 1 && shown.width() <= 2, qPrintable(QString::number(shown.width())));
    // 0.5 s of 10 s is a twentieth of the way along the strip; a pixel either way is left for
    // rounding.
    QVERIFY(std::abs(shown.left() - strip.width() / 20) <= 1);

    document().setSpan(TimeSpan(4.9999995, 1e-6));
    // Here the ends need seven decimals to be told apart, and the magnification is 10 / 1e-6.
    QCOMPARE(StatusBar::entryText(entry),
             QStringLiteral("4.9999995 to 5.0000005 s shown, 10000000\u00D7"));
    document().setSpan(TimeSpan(2.0, 4.0));
    QCOMPARE(StatusBar::entryText(entry), QStringLiteral("2.000 to 6.000 s shown, 2.5\u00D7"));

    document().setSpan(TimeSpan());
    QCOMPARE(StatusBar::entryText(entry), QString());
    QVERIFY(!overview->isVisible());
    QCOMPARE(m_form->Picture1->accessibleDescription(), whole);
}

// Save Image is the plot area's picture, markers and all; Save Data's
// table with the true curve has a row per pixel column of the span, and
// without it the samples in the span.
void TestZoom::writersTakeTheSpanShown()
{
    m_form->Text1->setText(QStringLiteral("440"));
    m_form->Text3->setText(QStringLiteral("442"));
    plot();
    document().setTrueCurve(true);
    document().setSpan(TimeSpan(0.25, 0.01));
    // A marker within the span, so that the saved image has one to show.
    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(Size.width() / 3, 5));
    QCOMPARE(document().layers().markers.size(), std::size_t(1));

    QTemporaryDir dir;
    QString path;
    // The lambda holds `path` by reference, so assigning it before an action is triggered decides
    // where that save goes. No dialog opens.
    m_form->saveService()->setFileDialogPresenter(
        [&](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return SaveService::FileChoice{path, 0};
        });
    path = dir.filePath(QStringLiteral("zoomed.png"));
    m_form->plotMenu()->saveImageAction()->trigger();
    // Both images are brought to one format, so the comparison is about the pixels and not about
    // how the PNG was read back.
    const QImage shown = m_form->Picture1->image().convertToFormat(QImage::Format_RGB32);
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), shown.size());
    QVERIFY(saved == shown);

    // Saves the data to the current `path` and returns the lines below the heading. A file that
    // cannot be opened gives an empty list, which the checks of the row count then catch.
    const auto rows = [&] {
        m_form->plotMenu()->saveDataAction()->trigger();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QList<QByteArray>();
        // Trimmed first, because the line break at the end of the file would otherwise give an
        // empty last row.
        QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        lines.removeFirst();
        return lines;
    };
    path = dir.filePath(QStringLiteral("columns.csv"));
    const QList<QByteArray> columns = rows();
    QCOMPARE(columns.size(), qsizetype(Size.width()));
    QVERIFY(columns.first().startsWith("0.25,"));
    // The first field of the first row is the span's start and the second field of the last row
    // its end, so together the rows reach from 0.25 to 0.26 s.
    QCOMPARE(columns.last().split(',').at(1), QByteArray("0.26"));

    document().setTrueCurve(false);
    document().setSpan(TimeSpan(2.0, 1.0));
    path = dir.filePath(QStringLiteral("samples.csv"));
    const QList<QByteArray> samples = rows();
    // One second holds 20 samples or 21, depending on whether those at both ends fall within the
    // span.
    QVERIFY2(samples.size() >= 20 && samples.size() <= 21,
             qPrintable(QString::number(samples.size())));
    for (const QByteArray &row : samples) {
        const double x = row.split(',').at(0).toDouble();
        QVERIFY2(x >= 2.0 && x <= 3.0, row);
    }

    QSignalSpy imageCopied(m_form->saveService(), &SaveService::copied);
    m_form->plotMenu()->copyImageAction()->trigger();
    // wait() takes notice of signals that arrive while it runs, so this relies on the copy being
    // reported from the event loop, after trigger() has returned.
    QVERIFY(imageCopied.wait());
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // Skipping comes last, so that on such a platform the checks of the saved files have run all
    // the same.
    if (copied.isNull())
        QSKIP("this platform's clipboard holds no image");
    QVERIFY(copied == m_form->Picture1->image().convertToFormat(QImage::Format_RGB32));
}

void TestZoom::commandLineSpanIsTheWindowsSpan_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("suffix");

    QTest::addColumn<bool>("report");

    QTest::newRow("10 ms, PNG") << QStringLiteral("0.25") << QStringLiteral("0.26")
                                << QStringLiteral("png") << false;
    QTest::newRow("1 us, SVG") << QStringLiteral("4.9999995") << QStringLiteral("5.0000005")
                               << QStringLiteral("svg") << false;
    QTest::newRow("half a second, CSV")
        << QStringLiteral("6") << QStringLiteral("6.5") << QStringLiteral("csv") << false;
    QTest::newRow("10 ms, report PNG")
        << QStringLiteral("0.25") << QStringLiteral("0.26") << QStringLiteral("png") << true;
    QTest::newRow("1 us, report SVG") << QStringLiteral("4.9999995") << QStringLiteral("5.0000005")
                                      << QStringLiteral("svg") << true;
}

// --from and --to write the file Save writes of the window zoomed to the
// same span.
void TestZoom::commandLineSpanIsTheWindowsSpan()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, suffix);
    QFETCH(bool, report);
    if (report)
        document().setStyle(ExportStyle::Report);
    m_form->Text1->setText(QStringLiteral("440"));
    m_form->Text3->setText(QStringLiteral("442"));
    plot();
    document().setTrueCurve(true);
    // between() takes both ends, unlike the constructor, which takes the start and the width.
    document().setSpan(TimeSpan::between(from.toDouble(), to.toDouble()));
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("window.") + suffix);
    m_form->saveService()->setFileDialogPresenter(
        [&](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return SaveService::FileChoice{saved, 0};
        });
    (suffix == QLatin1String("csv") ? m_form->plotMenu()->saveDataAction()
                                    : m_form->plotMenu()->saveImageAction())
        ->trigger();
    const QString exported = dir.filePath(QStringLiteral("cli.") + suffix);
    // These options repeat what the window was given above. What is left out has to have the same
    // default in the window and on the command line, or the files would differ.
    QStringList arguments{"--frequency1", "440", "--frequency2", "442", "--true-curve",
                          "--from",       from,  "--to",         to,    "--export",
                          exported};
    // A PNG has a fixed number of pixels and the window's picture is drawn at the screen's ratio,
    // so the program has to be told that ratio.
    if (suffix == QLatin1String("png"))
        arguments << "--pixel-ratio" << QString::number(m_form->Picture1->devicePixelRatioF());
    if (report)
        arguments << "--style"
                  << "report";
    QProcess program;
    program.start(QStringLiteral(WAVE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QFile a(saved);
    QFile b(exported);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Both carry the same setup, the span among its views.
    QVERIFY(a.readAll() == b.readAll());
}

void TestZoom::reportTicksInTheSpansUnit_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QStringList>("ticks");

    QTest::newRow("4 s") << QStringLiteral("2") << QStringLiteral("6") << QStringLiteral("time (s)")
                         << QStringList{"2.0", "4.0", "6.0"};
    // 0.25 s is 250 ms, so the labels are whole numbers of milliseconds and need no decimals.
    QTest::newRow("20 ms") << QStringLiteral("0.25") << QStringLiteral("0.27")
                           << QStringLiteral("time (ms)") << QStringList{"250", "260", "270"};
    // 0.001 to 0.0015 s is 1000 to 1500 microseconds, and this close to 0 the labels need no time
    // subtracted from them.
    QTest::newRow("0.5 ms") << QStringLiteral("0.001") << QStringLiteral("0.0015")
                            << QStringLiteral("time (\u00B5s)")
                            << QStringList{"1000", "1250", "1500"};
    // Far from 0, the ticks from the roundest of them, which the axis names.
    QTest::newRow("1 us near 5 s")
        << QStringLiteral("4.9999995") << QStringLiteral("5.0000005")
        << QStringLiteral("time \u2212 5 s (\u00B5s)") << QStringList{"\u22120.4", "0.0", "0.5"};
    // Less the 5 s that the axis names, the labels run from 0 to 100 microseconds. The minus sign
    // here is U+2212 and not the keyboard's hyphen, and the search for the axis text tells the two
    // apart.
    QTest::newRow("100 us after 5 s")
        << QStringLiteral("5") << QStringLiteral("5.0001")
        << QStringLiteral("time \u2212 5 s (\u00B5s)") << QStringList{"0", "50", "100"};
    // 1.2345 s is the roundest time this span offers, so the axis carries four decimals and the
    // labels stay as short as in the row above.
    QTest::newRow("100 us after 1.2345 s")
        << QStringLiteral("1.2345") << QStringLiteral("1.2346")
        << QStringLiteral("time \u2212 1.2345 s (\u00B5s)") << QStringList{"0", "50", "100"};
}

// The report's time axis over a span, read back from its PDF: round values
// in the unit that reads best, and the axis saying which.
void TestZoom::reportTicksInTheSpansUnit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, axis);
    QFETCH(QStringList, ticks);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QProcess program;
    program.start(QStringLiteral(WAVE_PROGRAM),
                  {"--frequency1", "440", "--frequency2", "442", "--true-curve", "--style",
                   "report", "--from", from, "--to", to, "--export", pdf});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QProcess text;
    // -layout keeps text that stands side by side on the page in one line, so the labels come out
    // as one row; "-" sends the text to standard output.
    text.start(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split('\n');
    const auto axisLine = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString &l) { return l.contains(axis); });
    // The labels are read from the line before the axis text, so that text must not be the first
    // line.
    QVERIFY2(axisLine != lines.end() && axisLine != lines.begin(), qPrintable(lines.join('\n')));
    const QStringList labels = (axisLine - 1)->split(' ', Qt::SkipEmptyParts);
    // contains() compares whole labels, so a "0" is not satisfied by the "0" in "50".
    for (const QString &tick : ticks)
        QVERIFY2(labels.contains(tick), qPrintable(labels.join(' ')));
}

// View ▸ Report ▸ Detail of the Span Shown: only in the report style, and
// only zoomed in does it change the figure, which is then the one
// --detail writes of the whole span with the span shown as its detail.
void TestZoom::reportDetailOfTheSpanShown()
{
    QAction *detail = m_window->detailAction();
    QMenu *view = m_window->viewMenu();
    const auto entries = view->actions();
    // Looks for the submenu that holds the action instead of relying on its title. menu() is null
    // for a plain entry, so it is tested first.
    const auto report = std::find_if(entries.begin(), entries.end(), [&](QAction *a) {
        return a->menu() && a->menu()->actions().contains(detail);
    });
    QVERIFY(report != entries.end());
    QVERIFY(detail->isCheckable());
    QVERIFY(!detail->isChecked());
    // The window opens in the screen style, where the entry cannot be used; choosing the report
    // style below enables it.
    QVERIFY(!detail->isEnabled());
    m_window->reportStyleAction()->trigger();
    QVERIFY(detail->isEnabled());

    m_form->Text1->setText(QStringLiteral("440"));
    m_form->Text3->setText(QStringLiteral("442"));
    plot();
    document().setTrueCurve(true);
    QTemporaryDir dir;
    QString saved;
    m_form->saveService()->setFileDialogPresenter(
        [&](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return SaveService::FileChoice{saved, 0};
        });
    // Saves the image under a name of its own and returns the file's bytes. It sets `saved` first,
    // which the presenter above reads by reference.
    const auto save = [&](const QString &name) {
        saved = dir.filePath(name);
        m_form->plotMenu()->saveImageAction()->trigger();
        QFile file(saved);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Runs the program with the fields the window has and the given span options, and returns the
    // bytes of its PNG, or none if the run failed.
    const auto exported = [&](const QStringList &span) {
        const QString path = dir.filePath(QStringLiteral("cli.png"));
        QProcess program;
        program.start(QStringLiteral(WAVE_PROGRAM),
                      QStringList{"--frequency1", "440", "--frequency2", "442", "--true-curve",
                                  "--style", "report", "--pixel-ratio",
                                  QString::number(m_form->Picture1->devicePixelRatioF()),
                                  "--export", path} +
                          span);
        if (!program.waitForFinished(30000) || program.exitCode() != 0)
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const QByteArray whole = save(QStringLiteral("whole.png"));
    QSignalSpy toggled(&document(), &WaveDocument::detailShownChanged);
    detail->trigger();
    QCOMPARE(toggled.count(), 1);
    QVERIFY(document().detailShown());
    // With the whole span shown there is no part to enlarge, so the file has to be the same to the
    // byte as without the detail.
    QVERIFY(save(QStringLiteral("whole with detail.png")) == whole);

    document().setSpan(TimeSpan::between(5, 5.02));
    const QByteArray withDetail = save(QStringLiteral("detail.png"));
    // The window is zoomed to 5 to 5.02 s, yet with the detail on the figure shows the whole span
    // and those 20 ms beside it as the detail.
    QVERIFY(withDetail == exported({"--detail", "5:5.02"}));
    detail->trigger();
    QVERIFY(!document().detailShown());
    // With the detail off, the same zoomed window saves a figure of the 20 ms alone.
    QVERIFY(save(QStringLiteral("zoomed.png")) == exported({"--from", "5", "--to", "5.02"}));
    // Kept through the screen style, where it does nothing.
    detail->trigger();
    m_window->screenStyleAction()->trigger();
    QVERIFY(!detail->isEnabled());
    QVERIFY(detail->isChecked());
    // The document keeps the choice, as the check mark shows, but in the screen style no detail is
    // in effect.
    QVERIFY(!document().reportDetail());
    m_window->reportStyleAction()->trigger();
    // Back in the report style the file has the same bytes as before, so both the choice and the
    // span came through the change of style.
    QVERIFY(save(QStringLiteral("detail again.png")) == withDetail);
}

// Makes the application object before any test runs, which the windows built in init() need.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
