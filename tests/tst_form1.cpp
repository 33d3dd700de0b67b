#include "form1.h"
#include "picturebox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

bool contains(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// A pixel of the image by its logical position, at any device pixel ratio.
QRgb logicalPixel(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int(x * ratio), int(y * ratio));
}

QPointF readout(const QLabel *label)
{
    QString text = label->text();
    if (!text.startsWith('(') || !text.endsWith(')'))
        return {qQNaN(), qQNaN()};
    const QStringList parts = text.mid(1, text.size() - 2).split(QStringLiteral(", "));
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(kind) : QStringLiteral("(no interface)");
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndReadoutSettings();
    void captionsFitTheirBoxes();
    void tabOrder();
    void accessibleNames();
    void readoutNamesItsCoordinates();
    void plotAreaDescribesThePicture_data();
    void plotAreaDescribesThePicture();
    void resizingKeepsThePlaces();
    void plotAtTheDefaults();
    void readoutBeforeAnyPlot();
    void readoutAfterAWave1Plot();
    void readoutWritesNegatives();
    void plotWithNothingChosenChangesNothing();
    void errorIsShownAndTheWindowGoesOn();
    void enterInAFieldDoesNothing();
    void enterOnAButtonClicksIt_data();
    void enterOnAButtonClicksIt();
    void exitEndsTheEventLoopWithZero();
    void closingTheWindowEndsTheProgram();

private:
    void movePointer(QPoint position);

    std::unique_ptr<Form1> m_form;
    QStringList m_warnings;
};

void TestForm1::init()
{
    m_warnings.clear();
    m_form = std::make_unique<Form1>();
    m_form->setWarningPresenter([this](QWidget *, const QString &title, const QString &message) {
        m_warnings << title + QStringLiteral(": ") + message;
    });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm1::cleanup()
{
    m_form.reset();
}

// Through the window system, so the event is routed as a real one is. QTest
// takes the window's (0, 0) for "the centre", so that one point goes straight
// to the plot.
void TestForm1::movePointer(QPoint position)
{
    const QPoint inWindow = m_form->Picture1->mapTo(m_form.get(), position);
    if (inWindow.isNull()) {
        QMouseEvent move(QEvent::MouseMove, QPointF(position),
                         m_form->Picture1->mapToGlobal(QPointF(position)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_form->Picture1, &move);
        return;
    }
    QTest::mouseMove(m_form->windowHandle(), inWindow);
    QCoreApplication::processEvents();
}

void TestForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked"); // -1 where the control has no check state

    const auto row = [](const char *name, const char *kind, const char *container, int left,
                        int top, int width, int height, const char *text, int checked = -1) {
        QTest::newRow(name) << QString(name) << QString(kind) << QString(container)
                            << QRect(left / 15, top / 15, width / 15, height / 15) << QString(text)
                            << checked;
    };
    row("Picture1", "PictureBox", "Form1", 0, 0, 14535, 6255, "");
    row("Label3", "QLabel", "Picture1", 0, 0, 2175, 375, "X,Y");
    row("Frame1", "QGroupBox", "Form1", 120, 6360, 4455, 1695, "Wave 1");
    row("Label1(0)", "QLabel", "Frame1", 120, 360, 1335, 255, "Frequency (Hz) :");
    row("Text1", "QLineEdit", "Frame1", 1560, 360, 2055, 285, "1");
    row("Label2(0)", "QLabel", "Frame1", 120, 840, 1215, 255, "Amplitude :");
    row("Text2", "QLineEdit", "Frame1", 1560, 840, 2055, 285, "1");
    row("Check1", "QCheckBox", "Frame1", 1560, 1320, 2055, 255, "Plot this wave", 1);
    row("Frame2", "QGroupBox", "Form1", 4800, 6360, 4455, 1695, "Wave 2");
    row("Label1(1)", "QLabel", "Frame2", 120, 360, 1335, 255, "Frequency (Hz) :");
    row("Text3", "QLineEdit", "Frame2", 1680, 360, 1935, 285, "1");
    row("Label2(1)", "QLabel", "Frame2", 120, 840, 1215, 255, "Amplitude :");
    row("Text4", "QLineEdit", "Frame2", 1680, 840, 1935, 285, "1");
    row("Check2", "QCheckBox", "Frame2", 1680, 1320, 1935, 255, "Plot this wave", 1);
    row("Label4", "QLabel", "Form1", 9360, 6360, 2295, 375, "Phase difference (pi values) =");
    row("Text5", "QLineEdit", "Form1", 11760, 6360, 2175, 375, "0.5");
    row("Command1", "QPushButton", "Form1", 9360, 6840, 5055, 615, "Plot");
    row("Command2", "QPushButton", "Form1", 9360, 7440, 5055, 615, "Exit");
}

void TestForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, checked);

    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QString(widget->metaObject()->className()), kind);
    const QWidget *parent = widget->parentWidget();
    QCOMPARE(parent == m_form.get() ? QString("Form1") : parent->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        shown = box->title();
    QCOMPARE(shown, text);

    auto *check = qobject_cast<QCheckBox *>(widget);
    QCOMPARE(check ? int(check->isChecked()) : -1, checked);
}

void TestForm1::windowAndReadoutSettings()
{
    QCOMPARE(m_form->windowTitle(), QString("Simulating Wave interference"));
    QCOMPARE(m_form->size(), QSize(969, 543));
    const QList<QSize> iconSizes = m_form->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(128, 128)));
    QVERIFY(!m_form->Command1->isDefault() && !m_form->Command1->autoDefault());
    QVERIFY(!m_form->Command2->isDefault() && !m_form->Command2->autoDefault());

    const QLabel *readout = m_form->Label3;
    QCOMPARE(readout->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(!readout->autoFillBackground());
    QCOMPARE(readout->font().pointSizeF(), 9.75);
    QCOMPARE(readout->font().weight(), QFont::Normal);
    const QString family = QFontInfo(readout->font()).family();
    QVERIFY2(family == "Arial Narrow" || family == "Liberation Sans Narrow", qPrintable(family));

    // The retained image is as sharp as the screen; positions stay logical.
    const QImage &image = m_form->Picture1->surface().image();
    QCOMPARE(image.devicePixelRatio(), m_form->devicePixelRatioF());
    QCOMPARE(image.size(), (QSizeF(969, 417) * m_form->devicePixelRatioF()).toSize());

    // At start the plot area is plain black.
    const QImage shown = m_form->Picture1->grab().toImage();
    QVERIFY(!contains(shown.copy(200, 100, 500, 300), Red));
    QCOMPARE(logicalPixel(shown, 500, 300), qRgb(0, 0, 0));
}

void TestForm1::captionsFitTheirBoxes()
{
    const auto fits = [](const QWidget *widget, const QString &text, int spareWidth) {
        const QFontMetrics metrics(widget->font());
        return metrics.horizontalAdvance(text) <= widget->width() - spareWidth &&
               metrics.height() <= widget->height();
    };
    for (const QLabel *label : {m_form->Label1[0], m_form->Label1[1], m_form->Label2[0],
                                m_form->Label2[1], m_form->Label3})
        QVERIFY2(fits(label, label->text(), 0), qPrintable(label->text()));
    QVERIFY(fits(m_form->Label3, "(3.095975, -0.5611511)", 0));
    // Box, gap and text.
    for (const QCheckBox *box : {m_form->Check1, m_form->Check2})
        QVERIFY(fits(box, box->text(), 24));
    for (const QPushButton *button : {m_form->Command1, m_form->Command2})
        QVERIFY(fits(button, button->text(), 8));

    // The phase label may wrap, but all of its lines must show.
    const QLabel *phase = m_form->Label4;
    const QRect needed = QFontMetrics(phase->font())
                             .boundingRect(QRect(0, 0, phase->width(), 1000),
                                           Qt::TextWordWrap | Qt::AlignLeft, phase->text());
    QVERIFY2(needed.width() <= phase->width() && needed.height() <= phase->height(),
             qPrintable(QString("%1x%2").arg(needed.width()).arg(needed.height())));
}

void TestForm1::tabOrder()
{
    QStringList order;
    QWidget *widget = m_form->Picture1;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisible())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != m_form->Picture1 && order.size() < 20);
    QCOMPARE(order, (QStringList{"Picture1", "Text1", "Text2", "Text3", "Text4", "Check1", "Check2",
                                 "Command1", "Command2", "Text5"}));
    QCOMPARE(QApplication::focusWidget() == nullptr ||
                 QApplication::focusWidget() == m_form->Picture1,
             true);
}

void TestForm1::accessibleNames()
{
    QCOMPARE(m_form->Text1->accessibleName(), QString("Wave 1 frequency (Hz)"));
    QCOMPARE(m_form->Text2->accessibleName(), QString("Wave 1 amplitude"));
    QCOMPARE(m_form->Text3->accessibleName(), QString("Wave 2 frequency (Hz)"));
    QCOMPARE(m_form->Text4->accessibleName(), QString("Wave 2 amplitude"));
    QCOMPARE(m_form->Text5->accessibleName(), QString("Phase difference (pi values)"));
    QCOMPARE(m_form->Check1->accessibleName(), QString("Plot wave 1"));
    QCOMPARE(m_form->Check2->accessibleName(), QString("Plot wave 2"));
    // As assistive technology reads them: the readout's name is its text.
    QStringList names;
    for (QWidget *child : m_form->findChildren<QWidget *>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        const QString name = accessibleText(child, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(child->objectName()));
        names << name;
    }
    QCOMPARE(names.size(), 18);
    QCOMPARE(accessibleText(m_form->Label3, QAccessible::Name), QString("X,Y"));
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Name), QString("Plot area"));
}

void TestForm1::readoutNamesItsCoordinates()
{
    movePointer({200, 100});
    QCOMPARE(accessibleText(m_form->Label3, QAccessible::Name), QString("(3000, 1500)"));
    QCOMPARE(accessibleText(m_form->Label3, QAccessible::Description),
             QString("Pointer position in the plot's units"));
}

void TestForm1::plotAreaDescribesThePicture_data()
{
    QTest::addColumn<QStringList>("fields"); // Text1 to Text5, then Check1 and Check2
    QTest::addColumn<QString>("description");
    const QString defaults = "Wave 1 in red, wave 2 in green and their sum in white, from 0 to 10 "
                             "seconds; vertical range from -2 at the bottom to 2 at the top.";
    const QStringList atDefaults{"1", "1", "1", "1", "0.5", "1", "1"};
    QTest::newRow("defaults") << atDefaults << defaults;
    QTest::newRow("wave 1 alone") << QStringList{"1", "1", "1", "1", "0.5", "1", "0"}
                                  << "Wave 1 in red, from 0 to 10 seconds; vertical range from "
                                     "-1.1 at the bottom to 1.1 at the top.";
    QTest::newRow("negative amplitude flips the axis")
        << QStringList{"1", "1", "0.7", "-3", "0.25", "0", "1"}
        << "Wave 2 in green, from 0 to 10 seconds; vertical range from 3.3 at the bottom to "
           "-3.3 at the top.";
    // A refusal before anything is drawn leaves the picture of the plot before.
    QTest::newRow("refused before drawing")
        << QStringList{"1", "1e999", "1", "1", "0.5", "1", "1"} << defaults;
    QTest::newRow("nothing chosen") << QStringList{"1", "1", "1", "1", "0.5", "0", "0"} << defaults;
    QTest::newRow("refused part way")
        << QStringList{"1", "1", "1e307", "1", "0.5", "1", "1"}
        << "Wave 1 in red and part of wave 2 in green, from 0 to 10 seconds; vertical range "
           "from -2 at the bottom to 2 at the top.";
    QTest::newRow("sum refused after the waves")
        << QStringList{"0", "3e38", "0", "3e38", "0", "1", "1"}
        << "Wave 1 in red and wave 2 in green, from 0 to 10 seconds; vertical range from "
           "-6e+38 at the bottom to 6e+38 at the top.";
    QTest::newRow("refused after erasing")
        << QStringList{"1", "1e39", "1", "1", "0.5", "1", "0"}
        << "Nothing is drawn; from 0 to 10 seconds; vertical range from -1.1e+39 at the bottom "
           "to 1.1e+39 at the top.";
}

// A Plot at the defaults, then one with the row's values: the description
// tells what the picture then shows. (Qt sends the update events only while
// a screen reader's bridge is active, which it is not offscreen.)
void TestForm1::plotAreaDescribesThePicture()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, description);
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Description),
             QString("Nothing is plotted yet."));
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);

    const std::array<QLineEdit *, 5> boxes{m_form->Text1, m_form->Text2, m_form->Text3,
                                           m_form->Text4, m_form->Text5};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(fields[qsizetype(i)]);
    m_form->Check1->setChecked(fields[5] == "1");
    m_form->Check2->setChecked(fields[6] == "1");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Description), description);

    // The fields play no part once the plot is drawn.
    m_form->Text2->setText("5");
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Description), description);
}

void TestForm1::resizingKeepsThePlaces()
{
    const QRect plot = m_form->Command1->geometry();
    const QRect phase = m_form->Text5->geometry();
    m_form->resize(1400, 900);
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Command1->geometry(), plot);
    QCOMPARE(m_form->Text5->geometry(), phase);
    m_form->resize(600, 400);
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Command1->geometry(), plot);
}

void TestForm1::plotAtTheDefaults()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
    const QImage image = m_form->Picture1->surface().image();
    QVERIFY(contains(image, Red));
    QVERIFY(contains(image, Green));
    QVERIFY(contains(image, White));

    // Scale (0, 2)-(10, -2): the sum's first stroke rises at the left edge
    // from the middle to about y = 1, a quarter of the height from the top.
    QCOMPARE(logicalPixel(image, 0, 130), White);
    QCOMPARE(logicalPixel(image, 0, 300), qRgb(0, 0, 0));
    // The white sum is drawn with the wider pen: its horizontal runs where it
    // crosses a row are wider than the red wave's.
    int redWidest = 0;
    int whiteWidest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int red = 0;
        int white = 0;
        for (int x = 300; x < 400; ++x) {
            red = image.pixel(x, y) == Red ? red + 1 : 0;
            white = image.pixel(x, y) == White ? white + 1 : 0;
            redWidest = std::max(redWidest, red);
            whiteWidest = std::max(whiteWidest, white);
        }
    }
    QVERIFY2(whiteWidest >= 2 && redWidest >= 1, qPrintable(QString::number(whiteWidest)));

    // What the widget shows is the retained image, pixel for pixel at the
    // screen's own density.
    QTRY_COMPARE(logicalPixel(m_form->Picture1->grab().toImage(), 0, 130), White);
    const QImage shown = m_form->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), image.size());
    const int belowReadout = int(std::ceil(m_form->Label3->height() * image.devicePixelRatio()));
    const QRect plotOnly(0, belowReadout, image.width(), image.height() - belowReadout);
    QCOMPARE(shown.copy(plotOnly), image.copy(plotOnly));
}

void TestForm1::readoutBeforeAnyPlot()
{
    QCOMPARE(m_form->Label3->text(), QString("X,Y"));
    movePointer({100, 100});
    QCOMPARE(m_form->Label3->text(), QString("(1500, 1500)"));
    // Over the readout itself the pointer still belongs to the plot.
    movePointer({10, 5});
    QCOMPARE(m_form->Label3->text(), QString("(150, 75)"));
}

void TestForm1::readoutAfterAWave1Plot()
{
    m_form->Check2->setChecked(false);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());

    movePointer({484, 208});
    QPointF middle = readout(m_form->Label3);
    QVERIFY2(std::fabs(middle.x() - 5) < 0.02 && std::fabs(middle.y()) < 0.01,
             qPrintable(m_form->Label3->text()));

    movePointer({0, 416});
    const QPointF corner = readout(m_form->Label3);
    QVERIFY2(corner.x() == 0 && std::fabs(corner.y() + 1.1) < 0.01,
             qPrintable(m_form->Label3->text()));

    movePointer({0, 0});
    QCOMPARE(m_form->Label3->text(), QString("(0, 1.1)"));
}

void TestForm1::readoutWritesNegatives()
{
    emit m_form->Picture1->MouseMove(0, 0, 3.25f, -0.5f);
    QCOMPARE(m_form->Label3->text(), QString("(3.25, -0.5)"));
}

void TestForm1::plotWithNothingChosenChangesNothing()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    const QImage before = m_form->Picture1->surface().image().copy();
    movePointer({300, 50});
    const QString readoutBefore = m_form->Label3->text();

    m_form->Check1->setChecked(false);
    m_form->Check2->setChecked(false);
    m_form->Text2->setText("7");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_form->Picture1->surface().image(), before);
    movePointer({301, 50});
    movePointer({300, 50});
    QCOMPARE(m_form->Label3->text(), readoutBefore);
}

void TestForm1::errorIsShownAndTheWindowGoesOn()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    const QImage before = m_form->Picture1->surface().image().copy();

    m_form->Text2->setText("1e999");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].startsWith("Simulating Wave interference: "), qPrintable(m_warnings[0]));
    QVERIFY2(m_warnings[0].contains("amplitude of wave 1"), qPrintable(m_warnings[0]));
    QCOMPARE(m_form->Text2->text(), QString("1e999"));
    QCOMPARE(m_form->Picture1->surface().image(), before);

    // A failure part way: the scale was set and the area erased before the
    // curve left the single range; what was done shows.
    m_form->Text2->setText("1e39");
    m_form->Check2->setChecked(false);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 2);
    QVERIFY(!contains(m_form->Picture1->surface().image(), Red));

    m_form->Text2->setText("1");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 2);
    QVERIFY(contains(m_form->Picture1->surface().image(), Red));
}

void TestForm1::enterInAFieldDoesNothing()
{
    QSignalSpy plotClicks(m_form->Command1, &QPushButton::clicked);
    QSignalSpy exitClicks(m_form->Command2, &QPushButton::clicked);
    m_form->Text1->setFocus();
    QTest::keyClick(m_form->Text1, Qt::Key_Return);
    QTest::keyClick(m_form->Text5, Qt::Key_Enter);
    QTest::keyClick(m_form->Text5, Qt::Key_Escape);
    QCOMPARE(plotClicks.count(), 0);
    QCOMPARE(exitClicks.count(), 0);
    QVERIFY(m_form->isVisible());
}

void TestForm1::enterOnAButtonClicksIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Return on Plot") << "Command1" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Enter on Plot") << "Command1" << int(Qt::Key_Enter) << keypad << 1;
    QTest::newRow("Return on Exit") << "Command2" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Enter on Exit") << "Command2" << int(Qt::Key_Enter) << keypad << 1;
    QTest::newRow("Space on Plot, as before") << "Command1" << int(Qt::Key_Space) << 0 << 1;
    QTest::newRow("Ctrl+Return on Plot")
        << "Command1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Escape on Exit") << "Command2" << int(Qt::Key_Escape) << 0 << 0;
}

void TestForm1::enterOnAButtonClicksIt()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    auto *pushButton = m_form->findChild<QPushButton *>(button);
    // Exit's handler would end the program; its click is what is checked.
    disconnect(m_form->Command2, &QPushButton::clicked, m_form.get(), nullptr);
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    QSignalSpy otherClicked(pushButton == m_form->Command1 ? m_form->Command2 : m_form->Command1,
                            &QPushButton::clicked);
    pushButton->setFocus();
    QTest::keyClick(pushButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(otherClicked.count(), 0);
    // Plot really plots.
    const bool plotted = contains(m_form->Picture1->surface().image(), White);
    QCOMPARE(plotted, pushButton == m_form->Command1 && clicks == 1);
}

void TestForm1::exitEndsTheEventLoopWithZero()
{
    QTimer::singleShot(0, m_form->Command2,
                       [this] { QTest::mouseClick(m_form->Command2, Qt::LeftButton); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestForm1::closingTheWindowEndsTheProgram()
{
    QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
