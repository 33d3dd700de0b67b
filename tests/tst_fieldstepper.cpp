// Up, Down and the wheel in the form's fields, as the user does it in the
// window: the focused field's number steps and the rest of the field goes
// on as before; with View ▸ Plot While Stepping each step plots, and steps
// that come faster than the plot are drawn once.
#include "displaylist.h"
#include "fieldstepper.h"
#include "form1.h"
#include "mainwindow.h"
#include "picturebox.h"
#include "wavedocument.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <QWheelEvent>

#include <memory>

namespace {

enum class Input
{
    Up,
    Down,
    ShiftUp,
    ShiftDown,
    WheelUp,
    WheelDown,
    ShiftWheelDown,
    HalfNotches
};

} // namespace

Q_DECLARE_METATYPE(Input)

class TestFieldStepper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsTheFocusedField_data();
    void stepsTheFocusedField();
    void leavesOtherKeysAndTextAlone();
    void cursorTypingAndUndoGoOn();
    void plotWhileStepping();
    void stepsFasterThanThePlotAreDrawnOnce();

private:
    QLineEdit *field(const QString &name) const { return m_form->findChild<QLineEdit *>(name); }
    void focus(QLineEdit *field);
    static void sendWheel(QLineEdit *field, QPoint angle, Qt::KeyboardModifiers modifiers = {});
    static void sendKey(QLineEdit *field, int key, bool autoRepeat);
    void plot();
    WaveDocument &document() const { return m_window->document(); }
    QAction *option() const { return m_window->stepper()->plotWhileSteppingAction(); }

    std::unique_ptr<MainWindow> m_window;
    Form1 *m_form = nullptr;
};

void TestFieldStepper::init()
{
    m_window = std::make_unique<MainWindow>();
    m_form = m_window->form();
    m_form->setWarningPresenter(
        [](QWidget *, const QString &, const QString &message) { QFAIL(qPrintable(message)); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestFieldStepper::cleanup()
{
    m_window.reset();
}

void TestFieldStepper::focus(QLineEdit *field)
{
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
}

void TestFieldStepper::sendWheel(QLineEdit *field, QPoint angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QRectF(field->rect()).center();
    QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field, &wheel);
}

// A press as a held key repeats it; no event is handled in between.
void TestFieldStepper::sendKey(QLineEdit *field, int key, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(field, &press);
}

void TestFieldStepper::plot()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
}

void TestFieldStepper::stepsTheFocusedField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Up on wave 1's frequency") << "Text1"
                                              << "440" << Input::Up << "441";
    QTest::newRow("Down on wave 2's frequency") << "Text3"
                                                << "442" << Input::Down << "441";
    QTest::newRow("Shift+Up by ten") << "Text3"
                                     << "442" << Input::ShiftUp << "452";
    QTest::newRow("Shift+Down across zero") << "Text2"
                                            << "0.05" << Input::ShiftDown << "-0.05";
    QTest::newRow("Up on the phase's tenths") << "Text5"
                                              << "0.5" << Input::Up << "0.6";
    QTest::newRow("Down on an amplitude") << "Text4"
                                          << "1" << Input::Down << "0";
    QTest::newRow("Up keeps a unit") << "Text1"
                                     << "2Hz" << Input::Up << "3Hz";
    QTest::newRow("wheel up") << "Text1"
                              << "1.1" << Input::WheelUp << "1.2";
    QTest::newRow("wheel down") << "Text3"
                                << "0.9" << Input::WheelDown << "0.8";
    QTest::newRow("Shift+wheel down") << "Text1"
                                      << "440" << Input::ShiftWheelDown << "430";
    QTest::newRow("a touchpad's half notches") << "Text1"
                                               << "440" << Input::HalfNotches << "441";
    QTest::newRow("no number") << "Text1"
                               << "abc" << Input::Up << "abc";
}

// Each step changes the focused field's text, and nothing else: the picture
// stays as it was until Plot is pressed.
void TestFieldStepper::stepsTheFocusedField()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    plot();
    const QImage before = m_form->Picture1->image();
    QSignalSpy plots(&document(), &WaveDocument::pictureChanged);

    QLineEdit *edit = field(name);
    edit->setText(text);
    focus(edit);
    switch (input) {
    case Input::Up:
        QTest::keyClick(edit, Qt::Key_Up);
        break;
    case Input::Down:
        QTest::keyClick(edit, Qt::Key_Down);
        break;
    case Input::ShiftUp:
        QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
        break;
    case Input::ShiftDown:
        QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        break;
    case Input::WheelUp:
        sendWheel(edit, QPoint(0, 120));
        break;
    case Input::WheelDown:
        sendWheel(edit, QPoint(0, -120));
        break;
    case Input::ShiftWheelDown:
        sendWheel(edit, QPoint(0, -120), Qt::ShiftModifier);
        break;
    case Input::HalfNotches:
        sendWheel(edit, QPoint(0, 60));
        QCOMPARE(edit->text(), text);
        sendWheel(edit, QPoint(0, 60));
        break;
    }
    QCOMPARE(edit->text(), expected);
    QTest::qWait(2 * FieldStepper::FrameMilliseconds);
    QVERIFY(plots.isEmpty());
    QCOMPARE(m_form->Picture1->image(), before);
    QVERIFY(edit->hasFocus());
}

// Keys with other modifiers, a field not focused under the wheel and text
// that is no number are as they were; so is every other field.
void TestFieldStepper::leavesOtherKeysAndTextAlone()
{
    QLineEdit *frequency = field("Text1");
    QLineEdit *other = field("Text3");
    frequency->setText(QStringLiteral("440"));
    other->setText(QStringLiteral("442"));
    focus(frequency);
    for (const auto modifiers : {Qt::ControlModifier, Qt::AltModifier})
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(frequency, key, modifiers);
    sendWheel(frequency, QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(frequency->text(), QStringLiteral("440"));
    sendWheel(other, QPoint(0, 120));
    QCOMPARE(other->text(), QStringLiteral("442"));
    QTest::keyClick(frequency, Qt::Key_Up);
    QCOMPARE(frequency->text(), QStringLiteral("441"));
    QCOMPARE(other->text(), QStringLiteral("442"));
    for (QLineEdit *rest : {field("Text2"), field("Text4"), field("Text5")})
        QCOMPARE(rest->text(),
                 rest == field("Text5") ? QStringLiteral("0.5") : QStringLiteral("1"));
}

// The field is still a field: the cursor keeps its place from the end,
// typing goes on where it was, a whole selection stays whole, Undo takes
// the step back, and Tab and the Plot button are as before.
void TestFieldStepper::cursorTypingAndUndoGoOn()
{
    QLineEdit *edit = field("Text1");
    edit->setText(QStringLiteral("99Hz"));
    focus(edit);
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("100Hz"));
    QCOMPARE(edit->cursorPosition(), 3);
    QTest::keyClicks(edit, QStringLiteral("5"));
    QCOMPARE(edit->text(), QStringLiteral("1005Hz"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("100Hz"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("99Hz"));

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("98Hz"));
    QCOMPARE(edit->selectedText(), QStringLiteral("98Hz"));

    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(field("Text2")->hasFocus());
    plot();
    QCOMPARE(document().picture().values()->frequency1, 98.0);
}

// With the option on, a step presses Plot: the picture is the new text's,
// the focus stays in the field, and Plot's own refusal is reported as Plot
// reports it. Off again, steps only change the text.
void TestFieldStepper::plotWhileStepping()
{
    QVERIFY(!option()->isChecked());
    QVERIFY(m_window->viewMenu()->actions().contains(option()));
    option()->trigger();
    QLineEdit *frequency = field("Text3");
    frequency->setText(QStringLiteral("442"));
    focus(frequency);
    QSignalSpy plots(&document(), &WaveDocument::pictureChanged);
    QTest::keyClick(frequency, Qt::Key_Down);
    QTRY_COMPARE(plots.size(), 1);
    QCOMPARE(document().picture().values()->frequency2, 441.0);
    QVERIFY(frequency->hasFocus());
    const QImage stepped = m_form->Picture1->image();
    plot();
    QCOMPARE(m_form->Picture1->image(), stepped);

    QStringList warnings;
    m_form->setWarningPresenter(
        [&warnings](QWidget *, const QString &, const QString &message) { warnings << message; });
    QLineEdit *amplitude = field("Text2");
    amplitude->setText(QStringLiteral("1e999"));
    focus(amplitude);
    QTest::keyClick(amplitude, Qt::Key_Up);
    QTRY_COMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(QStringLiteral("2e999")), qPrintable(warnings[0]));

    option()->trigger();
    amplitude->setText(QStringLiteral("1"));
    plots.clear();
    QTest::keyClick(amplitude, Qt::Key_Up);
    QCOMPARE(amplitude->text(), QStringLiteral("2"));
    QTest::qWait(2 * FieldStepper::FrameMilliseconds);
    QVERIFY(plots.isEmpty());
}

// A held key's presses that come before the plot can draw are all taken,
// then one plot draws the last text.
void TestFieldStepper::stepsFasterThanThePlotAreDrawnOnce()
{
    option()->trigger();
    QLineEdit *frequency = field("Text3");
    frequency->setText(QStringLiteral("442"));
    focus(frequency);
    QSignalSpy plots(&document(), &WaveDocument::pictureChanged);
    sendKey(frequency, Qt::Key_Down, false);
    for (int i = 0; i < 9; ++i)
        sendKey(frequency, Qt::Key_Down, true);
    QCOMPARE(frequency->text(), QStringLiteral("432"));
    QVERIFY(plots.isEmpty());
    QTRY_COMPARE(plots.size(), 1);
    QCOMPARE(document().picture().values()->frequency2, 432.0);
    QTest::qWait(2 * FieldStepper::FrameMilliseconds);
    QCOMPARE(plots.size(), 1);
}

QTEST_MAIN(TestFieldStepper)
#include "tst_fieldstepper.moc"
