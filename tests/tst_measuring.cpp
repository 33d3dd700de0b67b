// The main window's View ▸ True Curve and Envelope, the status bar's words
// on the picture, and the measuring markers, driven as the user drives them:
// menu entries, Plot, Shift+clicks, drags and keys on the plot area.
#include "displaylist.h"
#include "form1.h"
#include "formlayout.h"
#include "mainwindow.h"
#include "markertool.h"
#include "measuringview.h"
#include "module1.h"
#include "picturebox.h"
#include "picturerenderer.h"
#include "plotmenu.h"
#include "pointerwatch.h"
#include "saveservice.h"
#include "screenstyle.h"
#include "singletext.h"
#include "truecurve.h"
#include "wavedocument.h"
#include "withoutsetup.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

constexpr QSize Size = FormLayout::plotSize();
const QString TooFast = QStringLiteral(
    " is faster than the 20 samples a second can show; View \u25B8 True curve shows it as it is.");

// The analytic maxima of the envelope of two waves of amplitude 1 in phase:
// where (6.283185 f2 - 6.283185 f1) t is a multiple of 2 pi.
double envelopeMaximum(double f1, double f2, int k)
{
    return 2.0 * std::numbers::pi * k / (Module1::AngularFactor * f2 - Module1::AngularFactor * f1);
}

} // namespace

class TestMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void viewEntriesStartOff();
    void trueCurveIsWhatThePlotAreaShows();
    void noticeAfterPlot_data();
    void noticeAfterPlot();
    void commaNoticeAfterPlot_data();
    void commaNoticeAfterPlot();
    void beat_data();
    void beat();
    void markersSnapToTheEnvelopesMaxima();
    void markersSnapToTheNearestCurvesPeak_data();
    void markersSnapToTheNearestCurvesPeak();
    void keysMoveAndClearTheMarkers();
    void dragMovesAMarkerAndTheReadoutFollows();
    void savedAndCopiedPicturesHaveTheLayers();
    void markerLettersReadOverTheSum();
    void markerLetterIsSeenWhole_data();
    void markerLetterIsSeenWhole();

private:
    void plot(const QString &f1, const QString &f2, const QString &phase = "0", bool on1 = true,
              bool on2 = true);
    QPoint pointAt(double time, double value = 0.0) const;
    QPointF moveTo(QPoint point);
    QString status(const char *label) const;
    double pixelTime() const { return Module1::LastX / Size.width(); }

    std::unique_ptr<MainWindow> m_window;
    Form1 *m_form = nullptr;
    MeasuringView *m_view = nullptr;
    QStringList m_warnings;
    bool m_readoutFollowed = true;
};

void TestMeasuring::init()
{
    m_warnings.clear();
    m_window = std::make_unique<MainWindow>();
    m_form = m_window->form();
    m_view = m_window->measuring();
    m_form->setWarningPresenter(
        [this](QWidget *, const QString &, const QString &message) { m_warnings << message; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMeasuring::cleanup()
{
    m_window.reset();
}

void TestMeasuring::plot(const QString &f1, const QString &f2, const QString &phase, bool on1,
                         bool on2)
{
    m_form->Text1->setText(f1);
    m_form->Text3->setText(f2);
    m_form->Text5->setText(phase);
    if (m_form->Check1->isChecked() != on1)
        QTest::mouseClick(m_form->Check1, Qt::LeftButton, {},
                          QPoint(8, m_form->Check1->height() / 2));
    if (m_form->Check2->isChecked() != on2)
        QTest::mouseClick(m_form->Check2, Qt::LeftButton, {},
                          QPoint(8, m_form->Check2->height() / 2));
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
}

QPoint TestMeasuring::pointAt(double time, double value) const
{
    return m_form->document().picture().scale().toPixel(time, value).toPoint();
}

// The pointer to a point of the plot area, and the readout showing where it
// arrived, as it always has. On a real display the move comes back later,
// and at a scale factor it may arrive a pixel off.
QPointF TestMeasuring::moveTo(QPoint point)
{
    PointerWatch watch;
    m_form->Picture1->installEventFilter(&watch);
    QTest::mouseMove(m_form->Picture1, point);
    const bool arrived = QTest::qWaitFor([&] {
        return watch.at && std::fabs(watch.at->x() - point.x()) <= 1 &&
               std::fabs(watch.at->y() - point.y()) <= 1;
    });
    if (!arrived) {
        m_readoutFollowed = false;
        return point;
    }
    const QPointF units = m_form->document().picture().scale().toUnits(*watch.at);
    const QString shown =
        QStringLiteral("(%1, %2)")
            .arg(singleText(toSingle(units.x())), singleText(toSingle(units.y())));
    if (m_form->Label3->text() != shown)
        qWarning("readout %s, not %s", qPrintable(m_form->Label3->text()), qPrintable(shown));
    m_readoutFollowed = m_readoutFollowed && m_form->Label3->text() == shown;
    return *watch.at;
}

QString TestMeasuring::status(const char *label) const
{
    const auto *found = m_window->statusBar()->findChild<QLabel *>(QLatin1String(label));
    return found ? found->text() : QStringLiteral("(no label %1)").arg(QLatin1String(label));
}

void TestMeasuring::viewEntriesStartOff()
{
    QMenu *view = nullptr;
    for (QAction *a : m_window->menuBar()->actions())
        if (a->text().remove('&') == "View")
            view = a->menu();
    QVERIFY(view);
    const QList<QAction *> entries = view->actions();
    for (QAction *action : {m_view->trueCurveAction(), m_view->envelopeAction(),
                            m_view->placeMarkerAction(), m_view->clearMarkersAction()})
        QVERIFY2(entries.contains(action), qPrintable(action->text()));
    QVERIFY(m_view->trueCurveAction()->isCheckable() && !m_view->trueCurveAction()->isChecked());
    QVERIFY(m_view->envelopeAction()->isCheckable() && !m_view->envelopeAction()->isChecked());
    QCOMPARE(m_view->placeMarkerAction()->shortcut(), QKeySequence("Ctrl+M"));
    QVERIFY(m_form->document().layers() == PictureLayers{});
    for (const char *label : {"notice", "markers", "beat"})
        QCOMPARE(status(label), QString());
}

// Shown in the plot area exactly as the renderer draws it with the layer,
// and without it exactly as before.
void TestMeasuring::trueCurveIsWhatThePlotAreaShows()
{
    plot("440", "442");
    const qreal ratio = m_form->Picture1->devicePixelRatioF();
    const QImage samples = PictureRenderer::image(m_form->document().picture(), Size, ratio);
    QCOMPARE(m_form->Picture1->image(), samples);
    m_view->trueCurveAction()->trigger();
    QVERIFY(m_form->document().layers().trueCurve);
    QCOMPARE(m_form->Picture1->image(), PictureRenderer::image(m_form->document().picture(), Size,
                                                               ratio, {.trueCurve = true}));
    m_view->envelopeAction()->trigger();
    QCOMPARE(m_form->Picture1->image(),
             PictureRenderer::image(m_form->document().picture(), Size, ratio,
                                    {.trueCurve = true, .envelope = true}));
    m_view->trueCurveAction()->trigger();
    m_view->envelopeAction()->trigger();
    QCOMPARE(m_form->Picture1->image(), samples);
}

void TestMeasuring::noticeAfterPlot_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<bool>("on2");
    QTest::addColumn<bool>("trueCurve");
    QTest::addColumn<bool>("envelope");
    QTest::addColumn<QString>("notice");

    QTest::newRow("the defaults") << "1"
                                  << "1" << true << false << false << "";
    QTest::newRow("9.99 Hz") << "9.99"
                             << "1" << true << false << false << "";
    QTest::newRow("10 Hz") << "10"
                           << "1" << true << false << false << "Wave 1 (10 Hz)" + TooFast;
    QTest::newRow("21 Hz alone") << "21"
                                 << "1" << false << false << false << "Wave 1 (21 Hz)" + TooFast;
    QTest::newRow("440 and 442 Hz")
        << "440"
        << "442" << true << false << false
        << "Waves 1 (440 Hz) and 2 (442 Hz) are faster than the 20 samples a second can show; "
           "View \u25B8 True curve shows them as they are.";
    QTest::newRow("drawn as the true curve") << "440"
                                             << "442" << true << true << false << "";
    QTest::newRow("the envelope of one wave")
        << "1"
        << "1" << false << false << true << "The envelope is the sum's: plot both waves to see it.";
}

// After Plot the status bar says what the picture cannot show; so does the
// plot area's description.
void TestMeasuring::noticeAfterPlot()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(bool, on2);
    QFETCH(bool, trueCurve);
    QFETCH(bool, envelope);
    QFETCH(QString, notice);
    m_view->trueCurveAction()->setChecked(trueCurve);
    m_view->envelopeAction()->setChecked(envelope);
    plot(f1, f2, "0.5", true, on2);
    QCOMPARE(status("notice"), notice);
    // Whole, beside the beat, in a window no wider than before.
    const auto *label = m_window->statusBar()->findChild<QLabel *>(QStringLiteral("notice"));
    QTRY_VERIFY2(label->fontMetrics().horizontalAdvance(notice) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px for %2 px of text")
                                .arg(label->contentsRect().width())
                                .arg(label->fontMetrics().horizontalAdvance(notice))));
    QCOMPARE(m_window->width(), FormLayout::clientSize().width());
    const QString description =
        QAccessible::queryAccessibleInterface(m_form->Picture1)->text(QAccessible::Description);
    QCOMPARE(description.contains(TooFast), notice.contains(TooFast) || notice.contains("faster"));
    QCOMPARE(description.contains("Each curve is drawn as it is"), trueCurve);
}

void TestMeasuring::commaNoticeAfterPlot_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("read"); // what the fields read as, for the picture
    QTest::addColumn<QString>("notice");

    const QString point = "; the decimal point is a period";
    QTest::newRow("1,5") << "1,5"
                         << "0.5"
                         << "1"
                         << "Frequency of wave 1: \u201C1,5\u201D was read as 1" + point;
    QTest::newRow("1.5") << "1.5"
                         << "0.5"
                         << "1.5"
                         << "";
    QTest::newRow("1, with nothing after") << "1,"
                                           << "0.5"
                                           << "1"
                                           << "";
    QTest::newRow("1,x") << "1,x"
                         << "0.5"
                         << "1"
                         << "";
    QTest::newRow("no number before the comma") << ",5"
                                                << "0.5"
                                                << "0"
                                                << "";
    QTest::newRow("exponent, then comma") << " -2e-1,5"
                                          << "0.5"
                                          << "-0.2"
                                          << "Frequency of wave 1: \u201C-2e-1,5\u201D was read "
                                             "as -0.2" +
                                                 point;
    QTest::newRow("two fields") << "1,5"
                                << "0,25"
                                << "1"
                                << "Frequency of wave 1: \u201C1,5\u201D was read as 1" + point +
                                       ". Phase difference: \u201C0,25\u201D was read as 0" + point;
}

// A comma where a decimal point was meant is named after Plot, in the status
// bar and the plot area's description, and nothing else changes: the
// picture is the one the number read draws, and no message is shown.
void TestMeasuring::commaNoticeAfterPlot()
{
    QFETCH(QString, f1);
    QFETCH(QString, phase);
    QFETCH(QString, read);
    QFETCH(QString, notice);
    const QString readPhase = phase == "0,25" ? "0" : phase;
    plot(read, "1", readPhase);
    const QImage asRead = m_form->Picture1->image();
    plot(f1, "1", phase);
    QCOMPARE(status("notice"), notice);
    QCOMPARE(m_form->Picture1->image(), asRead);
    QVERIFY(m_warnings.isEmpty());
    const QString description =
        QAccessible::queryAccessibleInterface(m_form->Picture1)->text(QAccessible::Description);
    if (notice.isEmpty())
        QVERIFY2(!description.contains("was read as"), qPrintable(description));
    else
        QVERIFY2(description.endsWith(notice + '.'), qPrintable(description));
    // The next Plot without a comma takes the notice away.
    plot(read, "1", readPhase);
    QCOMPARE(status("notice"), QString());
}

void TestMeasuring::beat_data()
{
    QTest::addColumn<QString>("f1");
    QTest::addColumn<QString>("f2");
    QTest::addColumn<bool>("on2");
    QTest::addColumn<QString>("beat");

    QTest::newRow("440 and 442 Hz") << "440"
                                    << "442" << true << "Beat: 2 Hz, period 0.5 s";
    QTest::newRow("1 and 1.1 Hz") << "1"
                                  << "1.1" << true << "Beat: 0.1 Hz, period 10 s";
    QTest::newRow("442.5 and 440 Hz") << "442.5"
                                      << "440" << true << "Beat: 2.5 Hz, period 0.4 s";
    // A phase of 0.5 × 3.1415926: the sum's amplitude stays √2.
    QTest::newRow("equal") << "5"
                           << "5" << true << "No beat: the sum keeps an amplitude of 1.414214";
    QTest::newRow("one wave") << "440"
                              << "442" << false << "";
}

void TestMeasuring::beat()
{
    QFETCH(QString, f1);
    QFETCH(QString, f2);
    QFETCH(bool, on2);
    QFETCH(QString, beat);
    plot(f1, f2, "0.5", true, on2);
    QCOMPARE(status("beat"), beat);
}

// Put down near two maxima of the 440 and 442 Hz envelope, the markers land
// on them: 0.5 s apart, 2 Hz.
void TestMeasuring::markersSnapToTheEnvelopesMaxima()
{
    m_view->envelopeAction()->trigger();
    plot("440", "442");
    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier, pointAt(0.52, 1.5));
    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier, pointAt(0.985, -1));
    const auto &markers = m_form->document().layers().markers;
    QCOMPARE(markers.size(), std::size_t(2));
    QCOMPARE(markers[0].name, 'A');
    QCOMPARE(markers[1].name, 'B');
    QVERIFY(std::fabs(markers[0].time - envelopeMaximum(440, 442, 1)) < 1e-9);
    QVERIFY(std::fabs(markers[1].time - envelopeMaximum(440, 442, 2)) < 1e-9);
    QCOMPARE(status("markers"), QString("A: 0.5 s   B: 1 s   \u0394t: 0.5 s   1/\u0394t: 2 Hz"));
    const QString description =
        QAccessible::queryAccessibleInterface(m_form->Picture1)->text(QAccessible::Description);
    QVERIFY2(description.endsWith(
                 "Markers A at 0.5 s and B at 1 s are 0.5 s apart, the period of 2 Hz."),
             qPrintable(description));
    // Shown as thin lines, as the renderer draws them.
    QCOMPARE(m_form->Picture1->image(),
             PictureRenderer::image(m_form->document().picture(), Size,
                                    m_form->Picture1->devicePixelRatioF(),
                                    m_form->document().layers()));
}

void TestMeasuring::markersSnapToTheNearestCurvesPeak_data()
{
    QTest::addColumn<bool>("on2");
    QTest::addColumn<double>("time");   // where the click is
    QTest::addColumn<QString>("curve"); // the curve whose height it is at
    QTest::addColumn<double>("landed");

    const double period = 2.0 * std::numbers::pi / Module1::AngularFactor;
    const double phi = 0.5 * Module1::PhaseUnit;
    QTest::newRow("wave 1's peak") << false << 1.02 << "wave 1" << period;
    QTest::newRow("no peak within reach") << false << 0.5 << "wave 1" << -1.0;
    // cos θ + cos(θ + φ) peaks where θ = -φ / 2, and wave 2 where θ = -φ.
    QTest::newRow("the sum's peak")
        << true << 0.9 << "sum" << (2.0 * std::numbers::pi - phi / 2) / Module1::AngularFactor;
    QTest::newRow("wave 2's peak, near the sum's")
        << true << 0.77 << "wave 2" << (2.0 * std::numbers::pi - phi) / Module1::AngularFactor;
}

// Without the envelope, on the nearest peak of the curve the pointer is
// nearest, as the wave is; none near, where it was put.
void TestMeasuring::markersSnapToTheNearestCurvesPeak()
{
    QFETCH(bool, on2);
    QFETCH(double, time);
    QFETCH(QString, curve);
    QFETCH(double, landed);
    plot("1", "1", "0.5", true, on2);
    const PlotValues values = *m_form->document().picture().values();
    const TrueCurve::Wave w1 = TrueCurve::wave1Of(values);
    const TrueCurve::Wave w2 = TrueCurve::wave2Of(values);
    const double value = curve == "wave 1"   ? w1.at(time)
                         : curve == "wave 2" ? w2.at(time)
                                             : w1.at(time) + w2.at(time);
    const QPoint point = pointAt(time, value);
    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier, point);
    QCOMPARE(m_form->document().layers().markers.size(), std::size_t(1));
    const double at = m_form->document().layers().markers[0].time;
    if (landed < 0)
        QCOMPARE(at, m_form->document().picture().scale().toUnits(QPointF(point)).x());
    else
        QVERIFY2(std::fabs(at - landed) < 1e-9, qPrintable(QString::number(at, 'g', 17)));
}

// With the plot area focused: Left and Right by a pixel, with Shift by ten,
// A and B pick, M puts one down, Escape takes them away.
void TestMeasuring::keysMoveAndClearTheMarkers()
{
    plot("1", "1", "0.5", true, false);
    QWidget *area = m_form->Picture1;
    area->setFocus();
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, pointAt(3.3));
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, pointAt(6.6));
    const auto time = [&](std::size_t i) {
        return m_form->document().layers().markers.at(i).time;
    };
    const double a = time(0);
    const double b = time(1);
    QCOMPARE(m_form->markerTool()->picked(), 'B');
    QTest::keyClick(area, Qt::Key_Right);
    QVERIFY(std::fabs(time(1) - (b + pixelTime())) < 1e-12);
    QTest::keyClick(area, Qt::Key_A);
    QTest::keyClick(area, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(std::fabs(time(0) - (a - 10 * pixelTime())) < 1e-12);
    QCOMPARE(status("markers").left(2), QString("A:"));

    QTest::keyClick(area, Qt::Key_Escape);
    QVERIFY(m_form->document().layers().markers.empty());
    QCOMPARE(status("markers"), QString());
    QCOMPARE(m_form->Picture1->image(),
             PictureRenderer::image(m_form->document().picture(), Size, area->devicePixelRatioF()));

    // M: where the pointer was over the plot, with nothing to snap to there.
    moveTo(pointAt(2.5));
    QVERIFY(m_readoutFollowed);
    QTest::keyClick(area, Qt::Key_M);
    QCOMPARE(m_form->document().layers().markers.size(), std::size_t(1));
    QVERIFY(std::fabs(time(0) - 2.5) <= pixelTime());
    // Ctrl+M from anywhere in the window, and Clear Markers.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_form->Text1->setFocus();
    QTest::keyClick(m_form->Text1, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(m_form->document().layers().markers.size(), std::size_t(2));
    QCOMPARE(m_form->Text1->text(), QString("1"));
    // The pointer has not moved: B goes a pixel beside A, not onto it.
    QVERIFY(time(1) > time(0));
    QVERIFY(time(1) - time(0) <= 1.001 * pixelTime());
    m_view->clearMarkersAction()->trigger();
    QVERIFY(m_form->document().layers().markers.empty());
}

// A press on a marker's line takes hold of it; the pointer's moves go on
// reaching the readout as they always have.
void TestMeasuring::dragMovesAMarkerAndTheReadoutFollows()
{
    plot("1", "1", "0.5", true, false);
    QWidget *area = m_form->Picture1;
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, pointAt(3.3));
    const QString readout = m_form->Label3->text();
    const QPoint from = pointAt(m_form->document().layers().markers[0].time);
    QTest::mousePress(area, Qt::LeftButton, {}, from + QPoint(2, 0));
    QCOMPARE(m_form->Label3->text(), readout);
    const QPoint to = pointAt(6.7, 0.3);
    const QPointF units = m_form->document().picture().scale().toUnits(moveTo(to));
    QVERIFY(m_readoutFollowed);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    QCOMPARE(m_form->document().layers().markers.size(), std::size_t(1));
    QVERIFY(std::fabs(m_form->document().layers().markers[0].time - units.x()) < 1e-9);
    // A press away from every line is no hold.
    QTest::mouseClick(area, Qt::LeftButton, {}, pointAt(1.0));
    QVERIFY(std::fabs(m_form->document().layers().markers[0].time - units.x()) < 1e-9);
}

// Copy Image, Save Image… and Save Data… take the layers shown, and a PNG
// saved with the true curve is the command line's --true-curve, byte for
// byte.
void TestMeasuring::savedAndCopiedPicturesHaveTheLayers()
{
    plot("21", "22", "0.3");
    m_view->trueCurveAction()->trigger();
    QTemporaryDir dir;
    const QString png = dir.filePath("window.png");
    m_form->saveService()->setFileDialogPresenter(
        [&](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return SaveService::FileChoice{png, 0};
        });
    m_form->plotMenu()->saveImageAction()->trigger();
    const qreal ratio = m_form->Picture1->devicePixelRatioF();
    QProcess program;
    program.start(QStringLiteral(WAVE_PROGRAM),
                  {"--frequency1", "21", "--frequency2", "22", "--phase", "0.3", "--true-curve",
                   "--pixel-ratio", QString::number(ratio), "--export", dir.filePath("cli.png")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QFile saved(png);
    QFile exported(dir.filePath("cli.png"));
    QVERIFY(saved.open(QIODevice::ReadOnly) && exported.open(QIODevice::ReadOnly));
    // Both carry the same setup, the true curve among its views.
    const QByteArray command = exported.readAll();
    QVERIFY(withoutSetup(command).setup);
    QVERIFY(saved.readAll() == command);

    QTest::mouseClick(m_form->Picture1, Qt::LeftButton, Qt::ShiftModifier, pointAt(4.0));
    QSignalSpy imageCopied(m_form->saveService(), &SaveService::copied);
    m_form->plotMenu()->copyImageAction()->trigger();
    QVERIFY(imageCopied.wait());
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    if (copied.isNull())
        QSKIP("this platform's clipboard holds no image");
    QImage expected = PictureRenderer::image(m_form->document().picture(), Size, ratio,
                                             m_form->document().layers());
    QCOMPARE(copied.size(), expected.size());
    QVERIFY(copied == expected.convertToFormat(QImage::Format_RGB32));
    QVERIFY(m_form->document().layers().markers.size() == 1);
}

// 1 Hz and 1 Hz in phase: the white sum runs along the bottom at 0.5 s,
// where the letters stand. Round each, only the picture's black and the
// marker's magenta; B a pixel beside A stands above it, both legible.
void TestMeasuring::markerLettersReadOverTheSum()
{
    plot("1", "1", "0");
    const double a = 0.49;
    const double b = a + pixelTime();
    const QImage image = PictureRenderer::image(m_form->document().picture(), Size, 1.0,
                                                {.markers = {{'A', a}, {'B', b}}});
    const QColor magenta(redOf(ScreenStyle::MarkerColour), greenOf(ScreenStyle::MarkerColour),
                         blueOf(ScreenStyle::MarkerColour));
    const auto columnOf = [this](double time) {
        return int(m_form->document().picture().scale().toPixel(time, 0).x());
    };
    const QRect letterA(columnOf(a) + 2, Size.height() - 10, 7, 9);
    const QRect letterB(columnOf(b) + 2, Size.height() - 19, 7, 9);
    QVERIFY(columnOf(b) == columnOf(a) + 1);
    for (const QRect &letter : {letterA, letterB}) {
        int lit = 0;
        for (int y = letter.top(); y <= letter.bottom(); ++y)
            for (int x = letter.left(); x <= letter.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c == Qt::black || c == magenta,
                         qPrintable(QString("%1 at %2, %3").arg(c.name()).arg(x).arg(y)));
                lit += c == magenta ? 1 : 0;
            }
        QVERIFY(lit >= 15);
    }
}

// The letter A is 18 pixels of a 5 by 7 grid, beside its line wherever the
// marker stands: at the right edge it goes to the line's left.
void TestMeasuring::markerLetterIsSeenWhole_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("at the start") << 0.0 << 1.0;
    QTest::newRow("in the middle") << 5.0 << 1.0;
    QTest::newRow("in the last column") << 9.995 << 1.0;
    QTest::newRow("six columns from the right") << 9.94 << 1.0;
    QTest::newRow("in the last column at twice the density") << 9.995 << 2.0;
}

void TestMeasuring::markerLetterIsSeenWhole()
{
    QFETCH(double, time);
    QFETCH(qreal, ratio);
    plot("1", "1", "0");
    const QImage image = PictureRenderer::image(m_form->document().picture(), Size, ratio,
                                                {.markers = {{'A', time}}});
    const QColor magenta(redOf(ScreenStyle::MarkerColour), greenOf(ScreenStyle::MarkerColour),
                         blueOf(ScreenStyle::MarkerColour));
    // The line is the one column lit from top to bottom; the rest is the letter.
    int line = -1;
    for (int x = 0; x < image.width() && line < 0; ++x)
        if (image.pixelColor(x, 0) == magenta && image.pixelColor(x, image.height() / 2) == magenta)
            line = x;
    QVERIFY(line >= 0);
    const int pen = int(ratio);
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < line || x >= line + pen) && image.pixelColor(x, y) == magenta)
                ++lit;
    QCOMPARE(lit, 18 * pen * pen);
}

QTEST_MAIN(TestMeasuring)
#include "tst_measuring.moc"
