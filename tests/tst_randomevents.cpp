// Drives the window with a long seeded random run of real events and checks
// every Plot and every pointer move against the test's own working of the
// program's rules: how the fields read, when a plot is refused and what the
// warning must name, the samples of each curve, and the readout's text. Only
// the drawing of the operations it works out is shared with the program (a
// reference surface is given them), since the raster is tested on its own.
// It prints its seed first; replay a failure with it:
//   WAVE_RANDOM_SEED=<seed> tst_randomevents
// WAVE_RANDOM_EVENTS sets the number of events (default 5000).
#include "colorword.h"
#include "form1.h"
#include "picturebox.h"
#include "pointerwatch.h"
#include "rasterpicture.h"
#include "saveservice.h"
#include "scalemap.h"
#include "wavedocument.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <array>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr qint64 TimeLimitMs = 90'000;

// The plot area in logical pixels, and its units before the first Plot.
constexpr int PlotWidth = 969;
constexpr int PlotHeight = 417;
constexpr double TwipsPerPixel = 15.0;

// A seed as the session prints it: any 32-bit unsigned number, in decimal.
// qEnvironmentVariableIntValue would read those above INT_MAX, half of all
// seeds, as 0.
std::optional<quint32> seedOf(const QByteArray &text)
{
    bool ok = false;
    const uint seed = text.toUInt(&ok, 10);
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}

class RandomSession
{
public:
    explicit RandomSession(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    QString fieldText()
    {
        // Half are ordinary numbers, so that most plots get drawn.
        if (chance(50))
            return QString::number((below(8001) - 4000) / 1000.0, 'g', 6);
        switch (below(12)) {
        case 0:
            return {};
        case 1:
            return QString::number(below(2001) - 1000);
        case 2:
            return QString::number((below(20001) - 10000) / 1000.0, 'g', 6);
        case 3:
            return QStringLiteral("1e") + QString::number(300 + below(120));
        case 4:
            return QStringLiteral("-1e") + QString::number(300 + below(120));
        case 5:
            return QStringLiteral("1e-") + QString::number(300 + below(120));
        case 6:
            return QStringLiteral("%1e%2").arg(below(9) + 1).arg(below(80) - 40);
        case 7:
            return pick({"2Hz", ".5", "5.", "-.", "+", "-", "0x1A", "abc", " 1 2", "1e", "3e-",
                         "inf", "nan", "-0"});
        case 8: {
            QString garbage;
            for (int i = below(12); i > 0; --i)
                garbage += QChar(char(32 + below(95)));
            return garbage;
        }
        case 9:
            return QString::number(below(5));
        default:
            return QString::number(below(41) / 10.0);
        }
    }

private:
    QString pick(std::initializer_list<const char *> choices)
    {
        return QString::fromLatin1(*(choices.begin() + below(int(choices.size()))));
    }

    QRandomGenerator m_random;
};

// The five fields as the window numbers them, Text1 .. Text5.
enum Field
{
    Frequency1,
    Amplitude1,
    Frequency2,
    Amplitude2,
    PhaseField
};

const std::array<QString, 5> FieldNames{
    QStringLiteral("frequency of wave 1"), QStringLiteral("amplitude of wave 1"),
    QStringLiteral("frequency of wave 2"), QStringLiteral("amplitude of wave 2"),
    QStringLiteral("phase difference")};

enum class Why
{
    BeyondRange,   // a typed number beyond the range of doubles
    PhaseTooLarge, // the phase difference times pi overflows
    NoHeight,      // the extent is 0
    TooSmall,      // a pixel's worth of the extent is 0
    TooLarge,      // the extent, or its span, is not finite
    AngleTooLarge, // a wave's angle is not finite
    BeyondSingle   // a curve's point beyond the single range
};

struct Refusal
{
    Why why;
    std::vector<Field> fields;
    std::string typed; // the number beyond range, as typed
};

struct Reading
{
    double value = 0.0;
    std::optional<std::string> beyondRange;
};

// Leading blanks, then the longest number there: a sign, digits with at most
// one period, and an exponent only where digits follow the e and its sign.
Reading readField(const std::string &text)
{
    static const std::regex number(
        R"(^[ \t\n\r\v\f]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))");
    std::smatch match;
    if (!std::regex_search(text, match, number))
        return {};
    const std::string typed = match[1].str();
    const double value = std::strtod(typed.c_str(), nullptr);
    // strtod gives an infinity only for an overflow (no "inf" gets this far);
    // an underflow comes back as 0 or a subnormal with its sign, as wanted.
    if (std::isinf(value))
        return {0.0, typed};
    return {value, std::nullopt};
}

struct Scale
{
    double x1, y1, x2, y2;
};

struct Wave
{
    double amplitude;
    double frequency;
    std::optional<double> phase;
    Field frequencyField;
};

// What Plot must do, worked out here from the texts and the check boxes, and
// drawn operation by operation on a surface that keeps its picture between
// presses, as the window's does.
class ExpectedPlot
{
public:
    explicit ExpectedPlot(RasterPicture &surface) : m_surface(surface) {}

    const Scale &scale() const { return m_scale; }

    std::optional<Refusal> press(const std::array<std::string, 5> &texts, bool on1, bool on2)
    {
        std::array<double, 5> v{};
        for (const Field field : {Amplitude1, Frequency1, Amplitude2, Frequency2, PhaseField}) {
            const Reading reading = readField(texts[field]);
            if (reading.beyondRange)
                return Refusal{Why::BeyondRange, {field}, *reading.beyondRange};
            v[field] = reading.value;
        }
        const double phi = v[PhaseField] * 3.1415926;
        if (!std::isfinite(phi))
            return Refusal{Why::PhaseTooLarge, {PhaseField}, {}};
        if (!on1 && !on2)
            return std::nullopt;

        const double A1 = v[Amplitude1];
        const double A2 = v[Amplitude2];
        double M = 0.0;
        std::vector<Field> extentFrom;
        if (on1 && on2) {
            M = A1 + A2;
            extentFrom = {Amplitude1, Amplitude2};
        } else if (on1) {
            M = A1 + A1 * 0.1;
            extentFrom = {Amplitude1};
        } else {
            M = A2 + A2 * 0.1;
            extentFrom = {Amplitude2};
        }
        const double span = 2.0 * M;
        if (!std::isfinite(span))
            return Refusal{Why::TooLarge, extentFrom, {}};
        if (M == 0.0)
            return Refusal{Why::NoHeight, extentFrom, {}};
        if (span / PlotHeight == 0.0)
            return Refusal{Why::TooSmall, extentFrom, {}};

        m_surface.Scale(0, M, 10, -M);
        m_scale = {0, M, 10, -M};
        m_surface.Cls();
        m_surface.DrawWidth(1);
        const Wave wave1{A1, v[Frequency1], std::nullopt, Frequency1};
        const Wave wave2{A2, v[Frequency2], phi, Frequency2};
        if (on1)
            if (auto refused = curve({wave1}, RGB(255, 0, 0), {Amplitude1}))
                return refused;
        if (on2)
            if (auto refused = curve({wave2}, RGB(0, 255, 0), {Amplitude2}))
                return refused;
        if (on1 && on2) {
            m_surface.DrawWidth(2);
            return curve({wave1, wave2}, RGB(255, 255, 255), {Amplitude1, Amplitude2});
        }
        return std::nullopt;
    }

private:
    // The sum of the waves, each evaluated afresh, at every 0.05 from 0 while
    // x stays within 10, joined by lines from the origin.
    std::optional<Refusal> curve(const std::vector<Wave> &waves, ColorWord colour,
                                 const std::vector<Field> &amplitudes)
    {
        m_surface.PSet(0.0f, 0.0f);
        for (double x = 0.0; x <= 10.0; x = x + 0.05) {
            std::optional<double> y;
            for (const Wave &wave : waves) {
                double angle = (6.283185 * wave.frequency) * x;
                if (wave.phase)
                    angle = angle + *wave.phase;
                if (!std::isfinite(angle))
                    return Refusal{Why::AngleTooLarge, {wave.frequencyField}, {}};
                const double sample = wave.amplitude * std::cos(angle);
                y = y ? *y + sample : sample;
            }
            if (!(std::fabs(*y) <= FLT_MAX))
                return Refusal{Why::BeyondSingle, amplitudes, {}};
            m_surface.Line(float(x), float(*y), colour);
        }
        return std::nullopt;
    }

    RasterPicture &m_surface;
    Scale m_scale{0.0, 0.0, PlotWidth *TwipsPerPixel, PlotHeight *TwipsPerPixel};
};

// What is wrong with the warning shown for a refusal; empty when nothing is.
// It must name what is to be changed, and no other field.
QString warningFault(const QString &shown, const Refusal &refusal)
{
    const bool both = refusal.fields.size() > 1;
    const QString named = both ? QString() : FieldNames[refusal.fields.front()];
    QStringList words;
    switch (refusal.why) {
    case Why::BeyondRange: {
        // A long number is shown by its first 24 characters.
        QString typed = QString::fromStdString(refusal.typed);
        if (typed.size() > 24)
            typed = typed.left(24) + QStringLiteral("...");
        words = {named, QLatin1Char('(') + typed + QLatin1Char(')'), QStringLiteral("too large")};
        break;
    }
    case Why::PhaseTooLarge:
        words = {named, QStringLiteral("too large")};
        break;
    case Why::NoHeight:
        words = {both ? QStringLiteral("amplitudes of wave 1 and wave 2") : named,
                 QStringLiteral("no height")};
        break;
    case Why::TooSmall:
        words = {both ? QStringLiteral("amplitudes of wave 1 and wave 2") : named,
                 both ? QStringLiteral("too little") : QStringLiteral("too small")};
        break;
    case Why::TooLarge:
        words = {both ? QStringLiteral("amplitudes of wave 1 and wave 2") : named,
                 QStringLiteral("too large")};
        break;
    case Why::AngleTooLarge:
        words = {named, QStringLiteral("cannot be computed")};
        break;
    case Why::BeyondSingle:
        words = {both ? QStringLiteral("sum of the two waves") : named,
                 QStringLiteral("too large to draw")};
        break;
    }
    for (const QString &word : words)
        if (!shown.contains(word))
            return QStringLiteral("\"%1\" lacks \"%2\"").arg(shown, word);
    for (const QString &name : FieldNames)
        if (!words.contains(name) && shown.contains(name))
            return QStringLiteral("\"%1\" names the %2").arg(shown, name);
    for (const QString &wave : {QStringLiteral("wave 1"), QStringLiteral("wave 2")}) {
        const bool expected = words.front().contains(wave);
        if (shown.contains(wave) != expected)
            return QStringLiteral("\"%1\" %2 %3").arg(shown, expected ? "omits" : "names", wave);
    }
    return {};
}

// Units in single precision; beyond its range they are an infinity.
float single(double units)
{
    if (units > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (units < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return float(units);
}

// A float as the readout writes it: with as few significant digits (at most
// 7) as read back as the same float, without trailing zeros, and in exponent
// form outside 0.0001 .. 9999999.
QString readoutNumber(float value)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    if (value == 0.0f)
        return QStringLiteral("0");
    std::array<char, 32> buffer{};
    for (int decimals = 0; decimals < 7; ++decimals) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, double(value));
        if (std::strtof(buffer.data(), nullptr) == value)
            break;
    }
    // buffer holds [-]d[.ddd]e±dd
    const QString scientific = QString::fromLatin1(buffer.data());
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();

    if (exponent > 6 || exponent < -4) {
        const QString mantissa =
            digits.size() > 1 ? digits.left(1) + QLatin1Char('.') + digits.mid(1) : digits;
        return sign + mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
               QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    if (exponent < 0)
        return sign + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    const qsizetype whole = exponent + 1;
    if (digits.size() <= whole)
        return sign + digits + QString(whole - digits.size(), QLatin1Char('0'));
    return sign + digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
}

// The readout for the pointer at a logical position on the plot.
QString expectedReadout(const Scale &scale, QPointF at)
{
    const double x = scale.x1 + at.x() * ((scale.x2 - scale.x1) / PlotWidth);
    const double y = scale.y1 + at.y() * ((scale.y2 - scale.y1) / PlotHeight);
    return QLatin1Char('(') + readoutNumber(single(x)) + QStringLiteral(", ") +
           readoutNumber(single(y)) + QLatin1Char(')');
}

} // namespace

class TestRandomEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seedIsReadAsPrinted_data();
    void seedIsReadAsPrinted();
    void randomSession();
};

void TestRandomEvents::initTestCase()
{
    // The test reads and writes numbers with the C library, which follows
    // LC_NUMERIC; the application has set it from the environment.
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(readoutNumber(1.0f / 3.0f), QStringLiteral("0.3333333"));
}

void TestRandomEvents::seedIsReadAsPrinted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("0") << QByteArray("0") << true << 0u;
    QTest::newRow("above INT_MAX") << QByteArray("3000000000") << true << 3000000000u;
    QTest::newRow("largest") << QByteArray("4294967295") << true << 4294967295u;
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << false << 0u;
    QTest::newRow("negative") << QByteArray("-1") << false << 0u;
    QTest::newRow("not a number") << QByteArray("seed1") << false << 0u;
    QTest::newRow("empty") << QByteArray() << false << 0u;
}

void TestRandomEvents::seedIsReadAsPrinted()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(quint32, seed);
    const std::optional<quint32> read = seedOf(text);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, seed);
}

void TestRandomEvents::randomSession()
{
    quint32 seed = QRandomGenerator::global()->generate();
    if (qEnvironmentVariableIsSet("WAVE_RANDOM_SEED")) {
        const QByteArray given = qgetenv("WAVE_RANDOM_SEED");
        const std::optional<quint32> read = seedOf(given);
        QVERIFY2(read, qPrintable("WAVE_RANDOM_SEED=" + given + " is no seed"));
        seed = *read;
    }
    const int events = qEnvironmentVariableIsSet("WAVE_RANDOM_EVENTS")
                           ? qEnvironmentVariableIntValue("WAVE_RANDOM_EVENTS")
                           : 5000;
    qInfo("seed %u (replay with WAVE_RANDOM_SEED=%u)", seed, seed);
    RandomSession random(seed);

    Form1 form;
    QStringList warnings;
    form.setWarningPresenter(
        [&warnings](QWidget *, const QString &, const QString &message) { warnings << message; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    PictureBox &shown = *form.Picture1;
    QCOMPARE(form.document().surface().logicalSize(), QSizeF(PlotWidth, PlotHeight));
    RasterPicture reference(QSize(PlotWidth, PlotHeight), shown.image().devicePixelRatio());
    ExpectedPlot expectedPlot(reference);
    const std::array<QLineEdit *, 5> fields{form.Text1, form.Text2, form.Text3, form.Text4,
                                            form.Text5};

    QElapsedTimer clock;
    clock.start();
    int plots = 0;
    int failedPlots = 0;
    std::array<int, 7> refusedFor{}; // by Why, for the summary
    int done = 0;
    QPoint lastPointer;
    PointerWatch pointer;
    form.Picture1->installEventFilter(&pointer);
    for (; done < events && clock.elapsed() < TimeLimitMs; ++done) {
        const int kind = random.below(100);
        if (kind < 35) {
            QLineEdit *field = fields[std::size_t(random.below(5))];
            field->setFocus();
            if (random.chance(80))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, random.fieldText());
            if (random.chance(10))
                QTest::keyClick(field, Qt::Key_Backspace);
        } else if (kind < 45) {
            QCheckBox *box = random.chance(50) ? form.Check1 : form.Check2;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        } else if (kind < 70) {
            std::array<std::string, 5> texts;
            for (std::size_t i = 0; i < texts.size(); ++i)
                texts[i] = fields[i]->text().toStdString();
            const std::optional<Refusal> refusal =
                expectedPlot.press(texts, form.Check1->isChecked(), form.Check2->isChecked());
            const qsizetype warningsBefore = warnings.size();
            // Mostly clicked; now and then pressed from the keyboard.
            if (random.chance(80)) {
                QTest::mouseClick(form.Command1, Qt::LeftButton);
            } else {
                form.Command1->setFocus();
                QTest::keyClick(form.Command1, random.chance(50) ? Qt::Key_Return : Qt::Key_Enter,
                                random.chance(50) ? Qt::NoModifier : Qt::KeypadModifier);
            }
            ++plots;
            if (!refusal) {
                QCOMPARE(warnings.size(), warningsBefore);
            } else {
                ++failedPlots;
                ++refusedFor[std::size_t(refusal->why)];
                QCOMPARE(warnings.size(), warningsBefore + 1);
                const QString fault = warningFault(warnings.last(), *refusal);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            const ScaleMap &map = form.document().picture().scale();
            const Scale &scale = expectedPlot.scale();
            QVERIFY2(map.x1() == scale.x1 && map.y1() == scale.y1 && map.x2() == scale.x2 &&
                         map.y2() == scale.y2,
                     qPrintable(QString::asprintf("scale (%.17g, %.17g)-(%.17g, %.17g), not "
                                                  "(%.17g, %.17g)-(%.17g, %.17g)",
                                                  map.x1(), map.y1(), map.x2(), map.y2(), scale.x1,
                                                  scale.y1, scale.x2, scale.y2)));
            QVERIFY2(shown.image() == reference.image(),
                     qPrintable(QStringLiteral("picture differs after plot %1").arg(plots)));
            for (std::size_t i = 0; i < texts.size(); ++i)
                QCOMPARE(fields[i]->text().toStdString(), texts[i]);
        }
        if (kind >= 45 && kind < 95) {
            // Anywhere on the visible plot, the readout's corner included.
            // QTest takes (0, 0) for the window's centre, so that one point is
            // left out, and a move to where the pointer is is no move at all.
            const int right = std::min(PlotWidth, form.width());
            const int bottom = std::min(PlotHeight, form.height());
            QPoint at(1 + random.below(right - 1), random.below(bottom));
            if (at == lastPointer)
                at.rx() = at.x() % (right - 1) + 1;
            lastPointer = at;
            QTest::mouseMove(form.windowHandle(), at);
            QCoreApplication::processEvents();
            // Within a pixel of where it was sent.
            const QPointF seen = pointer.at.value_or(QPointF());
            QVERIFY2(std::fabs(seen.x() - at.x()) < 1 && std::fabs(seen.y() - at.y()) < 1,
                     qPrintable(QStringLiteral("pointer sent to (%1, %2) seen at (%3, %4)")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(seen.x())
                                    .arg(seen.y())));
            QCOMPARE(form.Label3->text(), expectedReadout(expectedPlot.scale(), seen));
        } else if (kind >= 95 && kind < 98) {
            form.resize(300 + random.below(1300), 200 + random.below(800));
            QCoreApplication::processEvents();
            QCOMPARE(form.Command1->geometry(), QRect(624, 456, 337, 41));
        } else if (kind >= 98) {
            // Return on a focused button presses it: that is a Plot (above)
            // or Exit, so here it goes only to the other controls.
            QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            const bool onButton = qobject_cast<QPushButton *>(focused) != nullptr;
            QTest::keyClick(focused, random.chance(50) && !onButton ? Qt::Key_Return : Qt::Key_Tab);
        }
    }
    qInfo("%d events, %d plots of which %d reported an error, in %lld ms", done, plots, failedPlots,
          clock.elapsed());
    qInfo("refused for: number beyond range %d, phase %d, no height %d, extent too small %d, "
          "too large %d, angle %d, point beyond single %d",
          refusedFor[0], refusedFor[1], refusedFor[2], refusedFor[3], refusedFor[4], refusedFor[5],
          refusedFor[6]);
    QVERIFY(plots > 0);
}

QTEST_MAIN(TestRandomEvents)
#include "tst_randomevents.moc"
