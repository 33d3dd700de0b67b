// The window as a Wayland client of a Weston of the test's own (run through
// tests/weston-run.sh): what the compositor is told, what it shows, and that
// Exit still ends the program.

#include "form1.h"
#include "formlayout.h"
#include "module1.h"
#include "picturebox.h"
#include "rasterpicture.h"
#include "wavesettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int PlotWidth = FormLayout::plotSize().width();
constexpr int PlotHeight = FormLayout::plotSize().height();

QString westonLog()
{
    QFile file(qEnvironmentVariable("WAVE_WESTON_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The titles the compositor was given, in its own protocol log.
QStringList titlesSeen()
{
    static const QRegularExpression request(
        QStringLiteral("\\] client \\S+ rq xdg_toplevel@\\d+\\.set_title\\(\"([^\"]*)\"\\)"));
    QStringList titles;
    for (const QRegularExpressionMatch &match : request.globalMatch(westonLog()))
        titles << match.captured(1);
    return titles;
}

// What the output shows, in its physical pixels.
QImage screenshot(QString *error)
{
    const QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.setProcessChannelMode(QProcess::MergedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(30'000) || shooter.exitCode() != 0) {
        *error = QStringLiteral("weston-screenshooter failed: ") +
                 QString::fromLocal8Bit(shooter.readAll());
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (shots.size() != 1) {
        *error = QStringLiteral("weston-screenshooter wrote %1 files").arg(shots.size());
        return {};
    }
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

bool sameAt(const QImage &screen, QPoint origin, const QImage &expected)
{
    const auto rowBytes = std::size_t(expected.width()) * sizeof(QRgb);
    for (int y = 0; y < expected.height(); ++y) {
        const auto *shown = reinterpret_cast<const QRgb *>(screen.constScanLine(origin.y() + y));
        if (std::memcmp(shown + origin.x(), expected.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}

// Where `expected` appears pixel for pixel in `screen`. A few of its lit
// pixels rule out nearly every other place before the whole is compared.
std::optional<QPoint> find(const QImage &screen, const QImage &expected)
{
    QList<QPoint> lit;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qGray(expected.pixel(x, y)) > 0)
                lit << QPoint(x, y);
    QList<QPoint> samples{{0, 0}, {expected.width() - 1, expected.height() - 1}};
    const qsizetype step = std::max<qsizetype>(1, lit.size() / 48);
    for (qsizetype i = 0; i < lit.size(); i += step)
        samples << lit[i];

    for (int top = 0; top + expected.height() <= screen.height(); ++top) {
        for (int left = 0; left + expected.width() <= screen.width(); ++left) {
            const QPoint origin(left, top);
            const bool candidate = std::all_of(samples.cbegin(), samples.cend(), [&](QPoint p) {
                return screen.pixel(origin + p) == expected.pixel(p);
            });
            if (candidate && sameAt(screen, origin, expected))
                return origin;
        }
    }
    return std::nullopt;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowOpensWithItsTitle();
    void plotShowsOnTheScreenAsDrawn();
    void exitEndsTheEventLoopWithZero();

private:
    std::unique_ptr<Form1> m_form;
    int m_scale = 1;
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    QVERIFY2(QFile::exists(qEnvironmentVariable("WAVE_WESTON_LOG")),
             "run this test through tests/weston-run.sh");
    m_scale = qEnvironmentVariableIntValue("WAVE_WESTON_SCALE");
    QVERIFY(m_scale >= 1);
}

void TestWayland::init()
{
    m_form = std::make_unique<Form1>();
    m_form->setWarningPresenter([](QWidget *, const QString &title, const QString &message) {
        QFAIL(qPrintable(title + QStringLiteral(": ") + message));
    });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), 30'000));
}

void TestWayland::cleanup()
{
    m_form.reset();
}

void TestWayland::windowOpensWithItsTitle()
{
    QCOMPARE(m_form->windowTitle(), QString("Simulating Wave interference"));
    QTRY_VERIFY_WITH_TIMEOUT(titlesSeen().contains("Simulating Wave interference"), 30'000);
    // The output's scale reaches the window, so it is drawn at the physical
    // resolution rather than enlarged by the compositor.
    QCOMPARE(m_form->devicePixelRatioF(), qreal(m_scale));
    QCOMPARE(m_form->Picture1->image().devicePixelRatio(), qreal(m_scale));
}

void TestWayland::plotShowsOnTheScreenAsDrawn()
{
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);

    // The picture Plot draws at the defaults, at the screen's ratio.
    RasterPicture reference(QSize(PlotWidth, PlotHeight), m_scale);
    Module1::PlotWaves(WaveSettings{}, reference);
    QImage expected = reference.image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(PlotWidth, PlotHeight) * m_scale);
    QCOMPARE(m_form->Picture1->image().convertToFormat(QImage::Format_RGB32), expected);

    // The readout lies over the plot's corner; there the screen shows what Qt
    // paints for the plot area with the readout on it.
    const QRect readout(m_form->Label3->geometry().topLeft() * m_scale,
                        m_form->Label3->geometry().size() * m_scale);
    const QImage painted = m_form->Picture1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), expected.size());
    for (int y = readout.top(); y <= readout.bottom(); ++y)
        for (int x = readout.left(); x <= readout.right(); ++x)
            expected.setPixel(x, y, painted.pixel(x, y));

    // The compositor shows the new picture once the window has sent it and
    // the output has been repainted, so look until it is there.
    QImage screen;
    QString error;
    std::optional<QPoint> at;
    QDeadlineTimer deadline(60'000);
    while (!at && !deadline.hasExpired()) {
        QTest::qWait(100);
        screen = screenshot(&error);
        QVERIFY2(!screen.isNull(), qPrintable(error));
        at = find(screen, expected);
    }
    if (!at) {
        const QString saved = QDir::current().filePath(
            QStringLiteral("tst_wayland-scale%1-screenshot.png").arg(m_scale));
        screen.save(saved);
        QFAIL(qPrintable(QStringLiteral("the plot is not on the screen as drawn; the last "
                                        "screenshot is %1")
                             .arg(saved)));
    }
    qInfo("plot area found at (%d, %d) of the %dx%d screenshot", at->x(), at->y(), screen.width(),
          screen.height());
}

void TestWayland::exitEndsTheEventLoopWithZero()
{
    QTimer::singleShot(0, m_form->Command2,
                       [this] { QTest::mouseClick(m_form->Command2, Qt::LeftButton); });
    QTimer::singleShot(60'000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
