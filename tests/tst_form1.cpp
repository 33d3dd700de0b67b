#include "form1.h"
#include "formlayout.h"
#include "formlayoutcheck.h"
#include "missing.h"
#include "picturebox.h"
#include "saveservice.h"
#include "wavedocument.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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

// The regions of the paint events a widget really receives.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++events;
        }
        return false;
    }
};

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
    void resizingKeepsThePlaces_data();
    void resizingKeepsThePlaces();
    void windowSystemIsToldTheMinimum();
    void plotAtTheDefaults();
    void readoutBeforeAnyPlot();
    void readoutAfterAWave1Plot();
    void readoutWritesNegatives();
    void plotWithNothingChosenChangesNothing();
    void errorIsShownAndTheWindowGoesOn();
    void drawingRepaintsWhatItChanged_data();
    void drawingRepaintsWhatItChanged();
    void pictureChangedAfterAPlotThatChangedIt_data();
    void pictureChangedAfterAPlotThatChangedIt();
    void enterInAFieldDoesNothing();
    void enterOnAButtonClicksIt_data();
    void enterOnAButtonClicksIt();
    void exitEndsTheEventLoopWithZero();
    void closingTheWindowEndsTheProgram();

private:
    void movePointer(QPoint position);
    void setFields(const QStringList &fields);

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

// Text1 to Text5, then Check1 and Check2.
void TestForm1::setFields(const QStringList &fields)
{
    const std::array<QLineEdit *, 5> boxes{m_form->Text1, m_form->Text2, m_form->Text3,
                                           m_form->Text4, m_form->Text5};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(fields[qsizetype(i)]);
    m_form->Check1->setChecked(fields[5] == "1");
    m_form->Check2->setChecked(fields[6] == "1");
}

// Where each control sits, what it is and what it shows at start.
void TestForm1::layout_data()
{
    FormLayoutCheck::addRows();
}

void TestForm1::layout()
{
    FormLayoutCheck::check(m_form.get());
}

void TestForm1::windowAndReadoutSettings()
{
    QCOMPARE(m_form->windowTitle(), QString("Simulating Wave interference"));
    QCOMPARE(m_form->size(), QSize(14535 / 15, 8145 / 15));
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
    const QImage &image = m_form->Picture1->image();
    QCOMPARE(image.devicePixelRatio(), m_form->devicePixelRatioF());
    QCOMPARE(image.size(),
             (QSizeF(m_form->Picture1->size()) * m_form->devicePixelRatioF()).toSize());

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
    // The plot area has the focus at start, whether or not the window is
    // active yet.
    QCOMPARE(m_form->focusWidget(), m_form->Picture1);
}

void TestForm1::accessibleNames()
{
    QMap<QString, QString> names;
    for (QWidget *child : m_form->findChildren<QWidget *>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            names.insert(child->objectName(), accessibleText(child, QAccessible::Name));
    }
    const QMap<QString, QString> expected{
        {"Picture1", "Plot area"},
        {"Label3", "X,Y"}, // as assistive technology reads it: its text
        {"Frame1", "Wave 1"},
        {"Label1(0)", "Frequency (Hz) :"},
        {"Text1", "Wave 1 frequency (Hz)"},
        {"Label2(0)", "Amplitude :"},
        {"Text2", "Wave 1 amplitude"},
        {"Check1", "Plot wave 1"},
        {"Frame2", "Wave 2"},
        {"Label1(1)", "Frequency (Hz) :"},
        {"Text3", "Wave 2 frequency (Hz)"},
        {"Label2(1)", "Amplitude :"},
        {"Text4", "Wave 2 amplitude"},
        {"Check2", "Plot wave 2"},
        {"Label4", "Phase difference (pi values) ="},
        {"Text5", "Phase difference (pi values)"},
        {"Command1", "Plot"},
        {"Command2", "Exit"},
    };
    QCOMPARE(names, expected);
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
    setFields(fields);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Description), description);

    // The fields play no part once the plot is drawn.
    m_form->Text2->setText("5");
    QCOMPARE(accessibleText(m_form->Picture1, QAccessible::Description), description);
}

void TestForm1::resizingKeepsThePlaces_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::newRow("larger") << QSize(1400, 900);
    QTest::newRow("smaller") << QSize(600, 400);
    QTest::newRow("wider and lower") << QSize(1200, 300);
    QTest::newRow("narrower and higher") << QSize(500, 700);
}

// The window grows, but never below its client area; the controls stay where
// the layout table puts them.
void TestForm1::resizingKeepsThePlaces()
{
    QFETCH(QSize, asked);
    const QSize client = FormLayout::clientSize();
    m_form->resize(asked);
    const QSize expected = asked.expandedTo(client);
    QTRY_COMPARE(m_form->size(), expected);
    QTest::qWait(50);
    QCOMPARE(m_form->size(), expected);
    for (const FormLayout::Place &p : FormLayout::Controls) {
        const QString name = QString::fromLatin1(p.name.data(), qsizetype(p.name.size()));
        QCOMPARE(m_form->findChild<QWidget *>(name)->geometry(), FormLayout::geometry(p));
    }
}

// A user resizes the window through the window manager, which keeps to the
// window's size hints: on X11, WM_NORMAL_HINTS in device pixels.
void TestForm1::windowSystemIsToldTheMinimum()
{
    const QSize client = FormLayout::clientSize();
    QCOMPARE(m_form->windowHandle()->minimumSize(), client);
    if (QGuiApplication::platformName() != "xcb")
        return;
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xprop.isEmpty())
        WAVE_SKIP_MISSING("no xprop (the x11-utils package) to read the window's size hints");
    QProcess process;
    process.start(xprop, {"-id", QString::number(m_form->winId()), "WM_NORMAL_HINTS"});
    QVERIFY(process.waitForFinished(10000));
    const QString hints = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QSize device = (QSizeF(client) * m_form->devicePixelRatioF()).toSize();
    QVERIFY2(hints.contains(
                 QStringLiteral("minimum size: %1 by %2").arg(device.width()).arg(device.height())),
             qPrintable(hints));
}

void TestForm1::plotAtTheDefaults()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
    const QImage image = m_form->Picture1->image();
    QVERIFY(contains(image, Red));
    QVERIFY(contains(image, Green));
    QVERIFY(contains(image, White));

    // Scale (0, 2)-(10, -2): the sum's first stroke rises at the left edge
    // from the middle to about y = 1, a quarter of the height from the top.
    QCOMPARE(logicalPixel(image, 0, 130), White);
    QCOMPARE(logicalPixel(image, 0, 300), qRgb(0, 0, 0));
    // The sum is drawn with the wider pen: its first stroke, straight up the
    // left edge, is two logical pixels wide (in whole device pixels) where
    // the red one under it is one.
    const qreal ratio = image.devicePixelRatio();
    const int row = int(160 * ratio);
    int whiteRun = 0;
    while (image.pixel(whiteRun, row) == White)
        ++whiteRun;
    QCOMPARE(whiteRun, qRound(2 * ratio));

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
    const QImage before = m_form->Picture1->image().copy();
    movePointer({300, 50});
    const QString readoutBefore = m_form->Label3->text();

    m_form->Check1->setChecked(false);
    m_form->Check2->setChecked(false);
    m_form->Text2->setText("7");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(m_form->Picture1->image(), before);
    movePointer({301, 50});
    movePointer({300, 50});
    QCOMPARE(m_form->Label3->text(), readoutBefore);
}

void TestForm1::errorIsShownAndTheWindowGoesOn()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    const QImage before = m_form->Picture1->image().copy();

    m_form->Text2->setText("1e999");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].startsWith("Simulating Wave interference: "), qPrintable(m_warnings[0]));
    QVERIFY2(m_warnings[0].contains("amplitude of wave 1"), qPrintable(m_warnings[0]));
    QCOMPARE(m_form->Text2->text(), QString("1e999"));
    QCOMPARE(m_form->Picture1->image(), before);
    // On the screen too the earlier curves are still there.
    QTRY_VERIFY(contains(m_form->Picture1->grab().toImage(), Red));

    // A failure part way: the scale was set and the area erased before the
    // curve left the single range; what was done shows.
    m_form->Text2->setText("1e39");
    m_form->Check2->setChecked(false);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 2);
    QVERIFY(!contains(m_form->Picture1->image(), Red));
    // The area was erased for the new scale before the curve failed: the
    // screen shows it erased, not the old curves.
    QTRY_VERIFY(!contains(m_form->Picture1->grab().toImage(), Green));

    m_form->Text2->setText("1");
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(m_warnings.size(), 2);
    QVERIFY(contains(m_form->Picture1->image(), Red));
}

void TestForm1::drawingRepaintsWhatItChanged_data()
{
    QTest::addColumn<QString>("amplitude1");
    QTest::addColumn<bool>("wave1");
    QTest::addColumn<bool>("wave2");
    QTest::addColumn<bool>("repaintsAll");

    QTest::newRow("plot at the defaults") << "1" << true << true << true;
    QTest::newRow("refused part way, after erasing") << "1e39" << true << false << true;
    QTest::newRow("refused before drawing") << "0" << true << false << false;
    QTest::newRow("both waves off") << "1" << false << false << false;
}

// Whatever the drawing changes is repainted, and nothing else: the window
// is told by the surface, not by whoever called Plot.
void TestForm1::drawingRepaintsWhatItChanged()
{
    QFETCH(QString, amplitude1);
    QFETCH(bool, wave1);
    QFETCH(bool, wave2);
    QFETCH(bool, repaintsAll);

    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    PaintRecorder recorder(m_form->Picture1);
    QTRY_VERIFY(recorder.events > 0);
    QTest::qWait(50);
    recorder.painted = QRegion();
    recorder.events = 0;

    m_form->Text2->setText(amplitude1);
    m_form->Check1->setChecked(wave1);
    m_form->Check2->setChecked(wave2);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    const QRegion whole(m_form->Picture1->rect());
    if (repaintsAll) {
        QTRY_COMPARE(recorder.painted.intersected(whole), whole);
    } else {
        QTest::qWait(100);
        QCOMPARE(recorder.events, 0);
    }
}

void TestForm1::pictureChangedAfterAPlotThatChangedIt_data()
{
    QTest::addColumn<QStringList>("fields"); // Text1 to Text5, then Check1 and Check2
    QTest::addColumn<bool>("changed");
    QTest::newRow("other values") << QStringList{"2", "1", "1", "1", "0.5", "1", "1"} << true;
    QTest::newRow("refused before drawing")
        << QStringList{"1", "1e999", "1", "1", "0.5", "1", "1"} << false;
    QTest::newRow("nothing chosen") << QStringList{"1", "1", "1", "1", "0.5", "0", "0"} << false;
    QTest::newRow("refused part way")
        << QStringList{"1", "1", "1e307", "1", "0.5", "1", "1"} << true;
    QTest::newRow("refused at the first line")
        << QStringList{"1", "1e300", "1", "1", "0.5", "1", "0"} << true;
}

// After a Plot at the defaults, one with the row's values: the window says
// whether the picture changed, by then drawn and described.
void TestForm1::pictureChangedAfterAPlotThatChangedIt()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, changed);
    QStringList seen; // the description whenever the signal comes
    connect(&m_form->document(), &WaveDocument::pictureChanged, this,
            [this, &seen] { seen << accessibleText(m_form->Picture1, QAccessible::Description); });
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(seen.size(), 1);
    setFields(fields);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QCOMPARE(seen.size(), changed ? 2 : 1);
    QCOMPARE(seen.last(), accessibleText(m_form->Picture1, QAccessible::Description));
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
    const bool plotted = contains(m_form->Picture1->image(), White);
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
