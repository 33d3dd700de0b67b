/*
 * Runs Module1::PlotWaves() against surfaces that record what is drawn, and checks the exact
 * operations, the scale and the errors raised. Settings are read first, then the extent is worked
 * out and checked, and only then is the surface touched: Scale, Cls and a DrawWidth, then a PSet
 * and 200 Lines for each series. OperationLog shows the operations including the erase, while the
 * surface's display list holds what follows it. Tests that count operations rely on this sequence,
 * so a change to the number or order of drawing calls moves their indices and totals.
 */
#include "formlayout.h"
#include "module1.h"
#include "operationlog.h"
#include "ploterror.h"
#include "rasterpicture.h"
#include "wavesettings.h"

#include <QtTest>

#include <string>
#include <vector>

using Operation = DrawOperation;
using Kind = Operation::Kind;
using Field = WaveSource::Field;
using Reason = PlotError::Reason;
using Fields = std::vector<Field>;

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

// Red is in the lowest byte and blue in the third, the reverse of QRgb, so these words cannot be
// swapped for qRgb() values.
constexpr ColorWord Red = 0x000000FF;
constexpr ColorWord Green = 0x0000FF00;
constexpr ColorWord White = 0x00FFFFFF;

// The lines of one series: the run of Line operations that follows the
// count-th PSet.
std::vector<Operation> series(const std::vector<Operation> &ops, int index)
{
    std::vector<Operation> lines;
    // Starting at -1 makes the first PSet series 0 and leaves out lines drawn before it. The index
    // counts the series drawn, not the waves: with wave 1 off, series 0 is wave 2.
    int psets = -1;
    for (const Operation &op : ops) {
        if (op.kind == Kind::PSet)
            ++psets;
        else if (op.kind == Kind::Line && psets == index)
            lines.push_back(op);
    }
    return lines;
}

// Remembers the order in which the values are asked for.
class LoggingSource : public WaveSettings
{
public:
    // Mutable because text() and value() are const in the interface but have to add to the log.
    mutable std::vector<std::string> log;
    std::string text(Field field) const override
    {
        // The enumerators count from 0 and the logged names from 1, so Field 0 is logged as
        // "Text1".
        log.push_back("Text" + std::to_string(static_cast<int>(field) + 1));
        // Handing on the real value lets the plot run to its end with the default settings.
        return WaveSettings::text(field);
    }
    int value(Switch which) const override
    {
        log.push_back("Check" + std::to_string(static_cast<int>(which) + 1));
        return WaveSettings::value(which);
    }
};

} // namespace

// WaveSettings travels as a column of the failures table, which needs it as a meta-type.
Q_DECLARE_METATYPE(WaveSettings)
Q_DECLARE_METATYPE(Fields)

class TestPlotWaves : public QObject
{
    Q_OBJECT

private slots:
    void defaultsDrawTheFullSequence();
    void readsTheFieldsInOrder();
    void neitherWaveChosenTouchesNothing();
    void extentRules_data();
    void extentRules();
    void onlyWave2DrawsOnlyGreen();
    void zeroFrequencyDrawsAHorizontalLine();
    void negativeAmplitudeLooksTheSame_data();
    void negativeAmplitudeLooksTheSame();
    void failures_data();
    void failures();
};

void TestPlotWaves::defaultsDrawTheFullSequence()
{
    PlotSurface surface{PlotSize};
    OperationLog log(surface);
    Module1::PlotWaves(WaveSettings{}, surface);
    // Taken after the drawing and before operations() is read, as in the other tests that use a
    // log.
    log.take();
    const auto &ops = log.operations();

    // 3 operations set up (Scale, Cls, DrawWidth), each wave adds a PSet and 200 Lines, and the
    // sum adds a DrawWidth, a PSet and 200 Lines: 3 + 201 + 201 + 202 = 607.
    QCOMPARE(ops.size(), std::size_t(607));
    // The picture keeps what follows the erase, and the scale it was made with.
    QVERIFY(surface.displayList().operations() ==
            std::vector<Operation>(ops.begin() + 2, ops.end()));
    // Both amplitudes are 1, and with both waves chosen the top of the scale is their sum.
    QCOMPARE(surface.displayList().startScale().y1(), 2.0);
    // And the values it was drawn from, for whatever draws it anew.
    QCOMPARE(surface.displayList().values(), (PlotValues{1, 1, 1, 1, 0.5, true, true}));
    QCOMPARE(ops[0], (Operation{.kind = Kind::Scale, .x1 = 0, .y1 = 2, .x2 = 10, .y2 = -2}));
    QCOMPARE(ops[1].kind, Kind::Cls);
    QCOMPARE(ops[2], (Operation{.kind = Kind::DrawWidth, .width = 1}));
    QCOMPARE(ops[3], (Operation{.kind = Kind::PSet, .x = 0, .y = 0}));
    // Wave 2 begins after the 3 set-up operations and the 201 of wave 1, hence index 204.
    QCOMPARE(ops[204], (Operation{.kind = Kind::PSet, .x = 0, .y = 0}));
    // The sum alone is drawn two wide, so its width is set at 3 + 201 + 201 = 405, just before its
    // PSet.
    QCOMPARE(ops[405], (Operation{.kind = Kind::DrawWidth, .width = 2}));
    QCOMPARE(ops[406], (Operation{.kind = Kind::PSet, .x = 0, .y = 0}));

    const auto wave1 = series(ops, 0);
    const auto wave2 = series(ops, 1);
    const auto sum = series(ops, 2);
    QCOMPARE(wave1.size(), std::size_t(200));
    QCOMPARE(wave2.size(), std::size_t(200));
    QCOMPARE(sum.size(), std::size_t(200));
    for (const Operation &op : wave1)
        QCOMPARE(op.colour, Red);
    for (const Operation &op : wave2)
        QCOMPARE(op.colour, Green);
    for (const Operation &op : sum)
        QCOMPARE(op.colour, White);

    // The first stroke of each series rises from the origin at x = 0; with
    // the phase unit 3.1415926 cos(phi) is a little above zero, not zero.
    QCOMPARE(wave1.front(), (Operation{.kind = Kind::Line, .x = 0, .y = 1, .colour = Red}));
    // The phase 0.5 gives an angle of 1.5707963, which falls short of a quarter turn by about
    // 2.68e-8; its cosine is that same small number.
    QCOMPARE(wave2.front(),
             (Operation{.kind = Kind::Line, .x = 0, .y = 0x1.cc5534p-26f, .colour = Green}));
    // 1 + 2.68e-8 rounds to exactly 1 in single precision, so the small offset seen in wave 2
    // vanishes here.
    QCOMPARE(sum.front(), (Operation{.kind = Kind::Line, .x = 0, .y = 1, .colour = White}));

    // The last sample is x = 9.950000000000006, from the accumulated steps.
    QCOMPARE(wave1.back(),
             (Operation{.kind = Kind::Line, .x = 9.95f, .y = 0x1.e6f0c2p-1f, .colour = Red}));
    // At x = 9.95 wave 1 is about 0.951 and wave 2, a quarter turn ahead, about 0.309; the sum
    // below is about 1.260.
    QCOMPARE(wave2.back(),
             (Operation{.kind = Kind::Line, .x = 9.95f, .y = 0x1.3c6fb8p-2f, .colour = Green}));
    QCOMPARE(sum.back(),
             (Operation{.kind = Kind::Line, .x = 9.95f, .y = 0x1.42944ep+0f, .colour = White}));
    // Sample n lies at n steps of 0.05. The steps accumulate in double, and rounding to float
    // hides the drift: sample 100 is exactly 5.
    QCOMPARE(wave1[1].x, 0.05f);
    QCOMPARE(wave1[100].x, 5.0f);

    QCOMPARE(surface.drawWidth(), 2);
}

void TestPlotWaves::readsTheFieldsInOrder()
{
    LoggingSource source;
    PlotSurface surface{PlotSize};
    Module1::PlotWaves(source, surface);
    // The whole list is compared, so a second reading of a value would fail too. The switches come
    // last, after the five texts have been read.
    const std::vector<std::string> expected{"Text2", "Text1",  "Text4", "Text3",
                                            "Text5", "Check1", "Check2"};
    QCOMPARE(source.log, expected);

    // The first field read that fails is the one reported.
    try {
        // The arguments are frequency and amplitude of wave 1, the same for wave 2, the phase and
        // the two switches. Both values of wave 1 are beyond double here; the amplitude, Text2, is
        // read before the frequency and so is the one reported.
        Module1::PlotWaves(WaveSettings::of("1e999", "1e999", "1", "1", "0.5", 1, 1), surface);
        QFAIL("no error raised");
    } catch (const PlotError &error) {
        QCOMPARE(error.fields(), Fields{Field::Text2});
    }
}

void TestPlotWaves::neitherWaveChosenTouchesNothing()
{
    PlotSurface surface{PlotSize};
    Module1::PlotWaves(WaveSettings::of("1", "3", "1", "1", "0.5", 1, 0), surface);
    // A copy, so that the comparison below is with the list as it was and not with the surface's
    // current one.
    const auto before = surface.displayList().operations();
    const auto revision = surface.revision();
    const ScaleMap scale = surface.scaleMap();

    // These values differ from the first plot's, and would give another scale, so any drawing done
    // by mistake would show.
    Module1::PlotWaves(WaveSettings::of("2", "5", "2", "5", "0", 0, 0), surface);
    QCOMPARE(surface.revision(), revision);
    QCOMPARE(surface.displayList().operations(), before);
    QCOMPARE(surface.scaleMap().y1(), scale.y1());
    QCOMPARE(surface.scaleMap().y2(), scale.y2());
}

void TestPlotWaves::extentRules_data()
{
    QTest::addColumn<QByteArray>("a1");
    QTest::addColumn<QByteArray>("a2");
    QTest::addColumn<int>("on1");
    QTest::addColumn<int>("on2");
    QTest::addColumn<double>("extent");

    QTest::newRow("wave 1 alone: A1 plus a tenth")
        << QByteArray("1") << QByteArray("3") << 1 << 0 << 1.1;
    // One wave gets a tenth of its amplitude as margin: 3 becomes 3.3. The amplitude of the wave
    // that is off has no part in it.
    QTest::newRow("wave 2 alone: A2 plus a tenth")
        << QByteArray("1") << QByteArray("3") << 0 << 1 << 3.3;
    QTest::newRow("both: A1 + A2, no margin")
        << QByteArray("1") << QByteArray("3") << 1 << 1 << 4.0;
    // The sign is kept: -2 gives -2.2, so the scale runs from -2.2 at the top to 2.2 at the
    // bottom.
    QTest::newRow("negative amplitude flips the axis")
        << QByteArray("-2") << QByteArray("1") << 1 << 0 << -2.2;
    // The amplitudes are added with their signs, 2 - 0.5 = 1.5, not by size, which would give 2.5.
    QTest::newRow("both, partly cancelling")
        << QByteArray("2") << QByteArray("-0.5") << 1 << 1 << 1.5;
}

void TestPlotWaves::extentRules()
{
    QFETCH(QByteArray, a1);
    QFETCH(QByteArray, a2);
    QFETCH(int, on1);
    QFETCH(int, on2);
    QFETCH(double, extent);

    PlotSurface surface{PlotSize};
    OperationLog log(surface);
    Module1::PlotWaves(WaveSettings::of("1", a1.constData(), "1", a2.constData(), "0.5", on1, on2),
                       surface);
    log.take();
    QCOMPARE(log.operations().front(),
             (Operation{.kind = Kind::Scale, .x1 = 0, .y1 = extent, .x2 = 10, .y2 = -extent}));
    // The top-left pixel reports the top of the scale.
    QCOMPARE(surface.toUnits({0, 0}).y(), extent);
}

void TestPlotWaves::onlyWave2DrawsOnlyGreen()
{
    PlotSurface surface{PlotSize};
    OperationLog log(surface);
    Module1::PlotWaves(WaveSettings::of("1", "1", "1", "2", "0", 0, 1), surface);
    log.take();
    const auto &ops = log.operations();
    // 3 operations set up, then one PSet and 200 Lines; no sum is drawn for a single wave.
    QCOMPARE(ops.size(), std::size_t(204));
    QCOMPARE(ops.back().colour, Green);
    // Width 2 is set only for the sum, so with one wave the surface keeps width 1.
    QCOMPARE(surface.drawWidth(), 1);
    // With no phase the green curve starts at the top of its amplitude.
    QCOMPARE(ops[4].y, 2.0f);
}

void TestPlotWaves::zeroFrequencyDrawsAHorizontalLine()
{
    PlotSurface surface{PlotSize};
    Module1::PlotWaves(WaveSettings::of("0", "1.5", "0", "1", "1", 1, 1), surface);
    const auto &ops = surface.displayList().operations();
    // Without a frequency the angle stays at the phase, so each sample is the amplitude times the
    // cosine of the phase: 1.5 for wave 1, which has none.
    for (const Operation &op : series(ops, 0))
        QCOMPARE(op.y, 1.5f);
    // cos(3.1415926) is just above -1.
    for (const Operation &op : series(ops, 1))
        QCOMPARE(op.y, -1.0f);
}

void TestPlotWaves::negativeAmplitudeLooksTheSame_data()
{
    QTest::addColumn<int>("on1");
    QTest::addColumn<int>("on2");
    QTest::newRow("wave 1") << 1 << 0;
    QTest::newRow("wave 2") << 0 << 1;
}

// A negative amplitude makes M negative: the axis flips, y grows downward,
// and the picture is the one of the positive amplitude.
void TestPlotWaves::negativeAmplitudeLooksTheSame()
{
    QFETCH(int, on1);
    QFETCH(int, on2);
    RasterPicture positive(PlotSize);
    RasterPicture negative(PlotSize);
    // The waves are drawn one at a time, with extents of 2.2 and 3.3 here and -2.2 and -3.3 in the
    // other picture.
    Module1::PlotWaves(WaveSettings::of("1.5", "2", "0.7", "3", "0.25", on1, on2), positive);
    Module1::PlotWaves(WaveSettings::of("1.5", "-2", "0.7", "-3", "0.25", on1, on2), negative);
    // Shows that the axis really is flipped, so equal pictures do not come from the sign having
    // been dropped on the way.
    QVERIFY(negative.scaleMap().y1() < 0);
    QCOMPARE(negative.toUnits({0, 0}).y(), -positive.toUnits({0, 0}).y());
    QVERIFY(negative.image() == positive.image());
    // Two empty pictures would be equal as well, so one is also compared with a picture nothing
    // was drawn on.
    QVERIFY(negative.image() != RasterPicture(PlotSize).image());
}

void TestPlotWaves::failures_data()
{
    QTest::addColumn<WaveSettings>("source");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("excerpt");
    // How many operations reach the surface before the error. 0 means it was raised before Scale,
    // with the old picture untouched.
    QTest::addColumn<int>("operationsAdded");

    const Fields amplitude1{Field::Text2};
    const Fields amplitude2{Field::Text4};
    const Fields both{Field::Text2, Field::Text4};
    // 1e308 times 3.1415926 is beyond the largest double, about 1.8e308.
    QTest::newRow("phase product overflows")
        << WaveSettings::of("1", "1", "1", "1", "1e308", 1, 1) << Reason::PhaseOverflow
        << Fields{Field::Text5} << QByteArray() << 0;
    QTest::newRow("amplitude 1 beyond double range")
        << WaveSettings::of("1", "1e999", "1", "1", "0.5", 1, 1) << Reason::NumberOutOfRange
        << amplitude1 << QByteArray("1e999") << 0;
    // The switches are read after the texts, so a number out of range is reported even for a wave
    // that is off.
    QTest::newRow("frequency 2 beyond double range, wave 2 off")
        << WaveSettings::of("1", "1", "-1e400", "1", "0.5", 1, 0) << Reason::NumberOutOfRange
        << Fields{Field::Text3} << QByteArray("-1e400") << 0;
    QTest::newRow("one wave with amplitude 0")
        << WaveSettings::of("1", "0", "1", "1", "0.5", 1, 0) << Reason::ExtentZero << amplitude1
        << QByteArray() << 0;
    // An empty text counts as 0, so the reason is a zero extent and not an unreadable number.
    QTest::newRow("only wave 2, empty amplitude")
        << WaveSettings::of("1", "1", "1", "", "0.5", 0, 1) << Reason::ExtentZero << amplitude2
        << QByteArray() << 0;
    QTest::newRow("A1 = -A2 with both chosen") << WaveSettings::of("1", "2", "1", "-2", "0.5", 1, 1)
                                               << Reason::ExtentZero << both << QByteArray() << 0;
    // 1.7e308 is a valid double, but with the tenth added it would be 1.87e308, which overflows.
    QTest::newRow("extent overflows to infinity")
        << WaveSettings::of("1", "1.7e308", "1", "1", "0.5", 1, 0) << Reason::ExtentTooLarge
        << amplitude1 << QByteArray() << 0;
    // The extent, 1.1e308, is finite; the distance from top to bottom is twice that, 2.2e308, and
    // is not.
    QTest::newRow("finite extent whose span overflows, one wave")
        << WaveSettings::of("1", "1", "1", "1e308", "0.5", 0, 1) << Reason::ExtentTooLarge
        << amplitude2 << QByteArray() << 0;
    QTest::newRow("finite extent whose span overflows, both")
        << WaveSettings::of("1", "5e307", "1", "5e307", "0.5", 1, 1) << Reason::ExtentTooLarge
        << both << QByteArray() << 0;
    // 1e-323 is held as a subnormal double, close to the smallest there is but not 0, so
    // ExtentZero does not apply.
    QTest::newRow("extent too small for the plot area")
        << WaveSettings::of("1", "1e-323", "1", "1", "0.5", 1, 0) << Reason::ExtentTooSmall
        << amplitude1 << QByteArray() << 0;
    // Both fields are named since the extent is their sum, although only the first amplitude is
    // not 0.
    QTest::newRow("amplitudes whose sum is too small")
        << WaveSettings::of("1", "1e-323", "1", "0", "0.5", 1, 1) << Reason::ExtentTooSmall << both
        << QByteArray() << 0;
    // These get past the scale: Scale, Cls, DrawWidth and PSet are done.
    QTest::newRow("amplitude beyond single precision")
        << WaveSettings::of("1", "1e39", "1", "1", "0.5", 1, 0) << Reason::PointBeyondSingleRange
        << amplitude1 << QByteArray() << 4;
    // Already 2 * 3.1415926 * 1e308 overflows, before x = 0 is multiplied in, so no Line follows
    // the 4 operations of the start.
    QTest::newRow("frequency whose angle overflows at once")
        << WaveSettings::of("1e308", "1", "1", "1", "0.5", 1, 0) << Reason::AngleNotFinite
        << Fields{Field::Text1} << QByteArray() << 4;
    // The angle is about 6.28e307 times x, which passes 1.8e308 between x = 2.85 and x = 2.9.
    // Samples 0 to 57 are drawn, 58 Lines after the first 4 operations.
    QTest::newRow("frequency whose angle overflows part way")
        << WaveSettings::of("1", "1", "1e307", "1", "0.5", 0, 1) << Reason::AngleNotFinite
        << Fields{Field::Text3} << QByteArray() << 4 + 58;
    // Each wave stays at 3e38, within single precision, but their sum is 6e38. Both waves are
    // complete, and the sum has its DrawWidth and PSet: 3 + 201 + 201 + 2 = 407.
    QTest::newRow("sum beyond single precision")
        << WaveSettings::of("0", "3e38", "0", "3e38", "0", 1, 1) << Reason::PointBeyondSingleRange
        << both << QByteArray() << 407;
}

void TestPlotWaves::failures()
{
    QFETCH(WaveSettings, source);
    QFETCH(Reason, reason);
    QFETCH(Fields, fields);
    QFETCH(QByteArray, excerpt);
    QFETCH(int, operationsAdded);

    PlotSurface surface{PlotSize};
    // A default plot comes first, so there is an earlier picture to be kept or replaced; the log
    // is made after it and counts only what the failing call adds.
    Module1::PlotWaves(WaveSettings{}, surface);
    OperationLog log(surface);
    const ScaleMap scale = surface.scaleMap();
    const auto values = surface.displayList().values();

    try {
        Module1::PlotWaves(source, surface);
        QFAIL("no error raised");
    } catch (const PlotError &error) {
        QCOMPARE(error.reason(), reason);
        QCOMPARE(error.fields(), fields);
        QCOMPARE(QByteArray::fromStdString(error.excerpt()), excerpt);
    }
    log.take();
    QCOMPARE(log.operations().size(), std::size_t(operationsAdded));
    // The curves begun were drawn from the new values; nothing else was.
    QCOMPARE(surface.displayList().values() == values, operationsAdded == 0);
    // Once Scale has been carried out the surface has the new scale, so only failures before it
    // can be held to the old one.
    if (operationsAdded == 0) {
        QCOMPARE(surface.scaleMap().y1(), scale.y1());
        QCOMPARE(surface.scaleMap().y2(), scale.y2());
    }
}

// No application object is created, so nothing in these tests may need widgets or an event loop.
QTEST_APPLESS_MAIN(TestPlotWaves)
#include "tst_plotwaves.moc"
