// The true curve's columns against a dense reference. Sampling a column
// densely finds a range inside the true one, short of it by at most the
// curvature bound of its step, so a column is right when it holds the
// reference and passes it by no more than that bound (plus a pixel, for the
// sum).
#include "module1.h"
#include "plotvalues.h"
#include "truecurve.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using TrueCurve::Columns;
using TrueCurve::Range;
using TrueCurve::Wave;

namespace {

constexpr double PlotWidth = 969.0;
constexpr double PlotHeight = 417.0;
// What a row may cost in samples of the reference, so the table stays quick.
constexpr double MostReferenceSamples = 1.5e6;

struct Reference
{
    Range range;
    double shortBy; // the true range is within this much outside `range`
};

// Samples f densely over [from, to], finely enough that, with |f''| at most
// `curvature`, the samples fall short of the true range by at most `within`.
Reference dense(const std::function<double(double)> &f, double from, double to, double curvature,
                double within)
{
    const double h = to - from;
    const int steps = std::max(2000, int(std::ceil(h * std::sqrt(curvature / (8.0 * within)))));
    Range r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (int k = 0; k <= steps; ++k) {
        const double t = k == steps ? to : from + h * k / steps;
        const double v = f(t);
        r.low = std::min(r.low, v);
        r.high = std::max(r.high, v);
    }
    const double step = h / steps;
    return {r, curvature * step * step / 8.0};
}

int samplesPerColumn(double width, double curvature, double within)
{
    return std::max(2000, int(std::ceil(width * std::sqrt(curvature / (8.0 * within)))));
}

// The columns a row checks: all of them when the reference is cheap, else
// evenly spread ones and always the last, which the end of the span cuts.
QList<int> columnsToCheck(const Columns &columns, int perColumn)
{
    const int stride =
        std::max(1, int(std::ceil(double(columns.count) * perColumn / MostReferenceSamples)));
    QList<int> list;
    for (int c = 0; c < columns.count; c += stride)
        list << c;
    if (list.last() != columns.count - 1)
        list << columns.count - 1;
    return list;
}

PlotValues bothWaves(double f1, double f2, double phase, double a1, double a2)
{
    return {a1, f1, a2, f2, phase, true, true};
}

// The columns of a table of two waves: frequencies, phase, amplitudes and
// the device pixel ratio.
void addPairColumns()
{
    for (const char *name : {"f1", "f2", "phase", "a1", "a2", "ratio"})
        QTest::addColumn<double>(name);
}

// A row of such a table: the two waves, the plot area's columns at the
// ratio, and a device pixel in the sum's units.
struct Pair
{
    double f1, f2, phase, a1, a2;
    Wave w1, w2;
    Columns columns;
    double pixel;
};

Pair fetchedPair()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(double, phase);
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, ratio);
    const PlotValues values = bothWaves(f1, f2, phase, a1, a2);
    return {f1,
            f2,
            phase,
            a1,
            a2,
            TrueCurve::wave1Of(values),
            TrueCurve::wave2Of(values),
            Columns::across(Module1::LastX, PlotWidth, ratio),
            std::fabs(2.0 * (a1 + a2)) / (PlotHeight * ratio)};
}

} // namespace

class TestTrueCurve : public QObject
{
    Q_OBJECT

private slots:
    void singleWave_data();
    void singleWave();
    void crossingsAreExact_data();
    void crossingsAreExact();
    void sum_data();
    void sum();
    void envelope_data();
    void envelope();
    void curvesOfAPlot();
    void overASpan_data();
    void overASpan();
    void beat_data();
    void beat();
};

void TestTrueCurve::singleWave_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("ratio");

    QTest::newRow("1 Hz, the defaults") << 1.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("0.1 Hz, phase 0.5, ratio 1.5") << 0.1 << 2.0 << 0.5 << 1.5;
    QTest::newRow("21 Hz, ratio 2") << 21.0 << 1.0 << 0.0 << 2.0;
    QTest::newRow("440 Hz, amplitude -3") << 440.0 << -3.0 << 0.25 << 1.0;
    QTest::newRow("1234.5 Hz, ratio 1.5") << 1234.5 << 0.7 << 1.3 << 1.5;
    QTest::newRow("20 kHz, ratio 2") << 20000.0 << 1.0 << 0.5 << 2.0;
    QTest::newRow("-440 Hz") << -440.0 << 1.0 << 0.5 << 1.0;
    QTest::newRow("0 Hz") << 0.0 << 1.5 << 0.3 << 2.0;
}

// Exact to rounding: each column holds every value the wave takes there and
// goes no further than the reference can fall short.
void TestTrueCurve::singleWave()
{
    QFETCH(double, frequency);
    QFETCH(double, amplitude);
    QFETCH(double, phase);
    QFETCH(double, ratio);
    const Wave wave = TrueCurve::wave2Of({0, 0, amplitude, frequency, phase, false, true});
    const Columns columns = Columns::across(Module1::LastX, PlotWidth, ratio);
    const std::vector<Range> ranges = TrueCurve::waveColumns(wave, columns);
    QCOMPARE(int(ranges.size()), columns.count);

    const double curvature = std::fabs(amplitude) * wave.omega * wave.omega;
    const double rounding = 1e-12 * std::fabs(amplitude);
    const double within = std::fabs(amplitude) * 1e-6;
    for (const int c :
         columnsToCheck(columns, samplesPerColumn(columns.width, curvature, within))) {
        const Reference ref = dense([&](double t) { return wave.at(t); }, columns.from(c),
                                    columns.to(c), curvature, within);
        const Range r = ranges[std::size_t(c)];
        const QByteArray where = "column " + QByteArray::number(c) + ": [" +
                                 QByteArray::number(r.low, 'g', 17) + ", " +
                                 QByteArray::number(r.high, 'g', 17) + "], reference [" +
                                 QByteArray::number(ref.range.low, 'g', 17) + ", " +
                                 QByteArray::number(ref.range.high, 'g', 17) + "]";
        QVERIFY2(r.high >= ref.range.high - rounding, where);
        QVERIFY2(r.high <= ref.range.high + ref.shortBy + rounding, where);
        QVERIFY2(r.low <= ref.range.low + rounding, where);
        QVERIFY2(r.low >= ref.range.low - ref.shortBy - rounding, where);
    }
}

void TestTrueCurve::crossingsAreExact_data()
{
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("phase");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("peak");
    QTest::addColumn<bool>("trough");

    // 1 Hz: the angle is 6.283185 t (+ phase × 3.1415926).
    QTest::newRow("no crossing") << 2.0 << 0.0 << 0.1 << 0.2 << false << false;
    QTest::newRow("a trough at about 0.5 s") << 2.0 << 0.0 << 0.45 << 0.55 << false << true;
    QTest::newRow("a peak at about 1 s") << 2.0 << 0.0 << 0.95 << 1.05 << true << false;
    QTest::newRow("a peak at about 0.75 s, phase 0.5") << 2.0 << 0.5 << 0.7 << 0.8 << true << false;
    QTest::newRow("negative amplitude: the trough is the top")
        << -2.0 << 0.0 << 0.45 << 0.55 << true << false;
    QTest::newRow("both within one column") << 1.0 << 0.0 << 0.4 << 1.1 << true << true;
}

// Between the ends, only a crossing of a multiple of pi can add a value, and
// then exactly the amplitude; the ends are the plot's own samples.
void TestTrueCurve::crossingsAreExact()
{
    QFETCH(double, amplitude);
    QFETCH(double, phase);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, peak);
    QFETCH(bool, trough);
    const Wave wave = TrueCurve::wave2Of({0, 0, amplitude, 1.0, phase, false, true});
    const double atFrom =
        amplitude * std::cos(Module1::AngularFactor * 1.0 * from + phase * Module1::PhaseUnit);
    const double atTo =
        amplitude * std::cos(Module1::AngularFactor * 1.0 * to + phase * Module1::PhaseUnit);
    const Range r = TrueCurve::waveRange(wave, from, to);
    QCOMPARE(r.high, peak ? std::fabs(amplitude) : std::max(atFrom, atTo));
    QCOMPARE(r.low, trough ? -std::fabs(amplitude) : std::min(atFrom, atTo));
}

void TestTrueCurve::sum_data()
{
    addPairColumns();

    QTest::newRow("the defaults") << 1.0 << 1.0 << 0.5 << 1.0 << 1.0 << 1.0;
    QTest::newRow("the defaults, ratio 1.5") << 1.0 << 1.0 << 0.5 << 1.0 << 1.0 << 1.5;
    QTest::newRow("0.1 Hz and 0.13 Hz, ratio 2") << 0.1 << 0.13 << 1.2 << 1.0 << 0.6 << 2.0;
    QTest::newRow("beats of 1 and 1.1 Hz") << 1.0 << 1.1 << 0.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("21 Hz and 1 Hz, ratio 2") << 21.0 << 1.0 << 0.5 << 1.0 << 1.0 << 2.0;
    QTest::newRow("10 Hz twice, ratio 1.5") << 10.0 << 10.0 << 0.5 << 1.0 << 1.0 << 1.5;
    QTest::newRow("440 and 442 Hz") << 440.0 << 442.0 << 0.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("440 and 442 Hz, ratio 2") << 440.0 << 442.0 << 0.0 << 1.0 << 1.0 << 2.0;
    QTest::newRow("440 and 442 Hz, amplitudes 1 and 0.3, ratio 1.5")
        << 440.0 << 442.0 << 0.7 << 1.0 << 0.3 << 1.5;
    QTest::newRow("1000 and 1300 Hz, ratio 2") << 1000.0 << 1300.0 << 0.3 << 1.0 << 0.7 << 2.0;
    QTest::newRow("2885 and 11550 Hz, ratio 2") << 2885.0 << 11550.0 << 0.49 << 0.89 << 0.49 << 2.0;
    QTest::newRow("20 kHz and 1 Hz, ratio 2") << 20000.0 << 1.0 << 0.5 << 1.0 << 1.0 << 2.0;
    QTest::newRow("20 kHz twice, ratio 2") << 20000.0 << 20000.0 << 0.5 << 1.0 << 1.0 << 2.0;
    QTest::newRow("20 and 20.002 kHz, ratio 1.5") << 20000.0 << 20002.0 << 0.0 << 1.0 << 1.0 << 1.5;
    QTest::newRow("20 and 13 kHz, ratio 2") << 20000.0 << 13000.0 << 0.3 << 1.0 << 1.0 << 2.0;
    QTest::newRow("20 kHz and 0.1 Hz") << 20000.0 << 0.1 << 1.7 << 0.2 << 2.0 << 1.0;
    QTest::newRow("13.42 kHz and -13.42 kHz") << 13420.0 << -13420.0 << 0.39 << 1.6 << 0.3 << 1.0;
    QTest::newRow("5.19 kHz and -5.183 kHz, ratio 1.5")
        << 5190.0 << -5183.0 << -0.43 << 1.1 << 1.1 << 1.5;
    QTest::newRow("negative amplitude, 5 and 7 Hz") << 5.0 << 7.0 << 0.25 << -2.0 << 1.0 << 2.0;
    QTest::newRow("amplitudes nearly cancelling, 3 and 3.3 kHz")
        << 3000.0 << 3300.0 << 0.1 << 1.0 << -0.9 << 1.0;
    QTest::newRow("0 Hz and 3 Hz") << 0.0 << 3.0 << 0.5 << 0.5 << 1.0 << 1.5;
}

// Never more than one device pixel from the true range, in the units of the
// picture's scale (from -(A1 + A2) to A1 + A2 over the plot's height); and
// each column holds the sum at its ends, so neighbours join.
void TestTrueCurve::sum()
{
    const Pair p = fetchedPair();
    const std::vector<Range> ranges = TrueCurve::sumColumns(p.w1, p.w2, p.columns, p.pixel);
    QCOMPARE(int(ranges.size()), p.columns.count);

    const auto sum = [&](double t) {
        return p.w1.at(t) + p.w2.at(t);
    };
    const double curvature =
        std::fabs(p.a1) * p.w1.omega * p.w1.omega + std::fabs(p.a2) * p.w2.omega * p.w2.omega;
    const double within = p.pixel / 8.0;
    double worst = 0.0;
    for (const int c :
         columnsToCheck(p.columns, samplesPerColumn(p.columns.width, curvature, within))) {
        const double from = p.columns.from(c);
        const double to = p.columns.to(c);
        const Reference ref = dense(sum, from, to, curvature, within);
        const Range r = ranges[std::size_t(c)];
        const QByteArray where = "column " + QByteArray::number(c) + ": [" +
                                 QByteArray::number(r.low, 'g', 10) + ", " +
                                 QByteArray::number(r.high, 'g', 10) + "], reference [" +
                                 QByteArray::number(ref.range.low, 'g', 10) + ", " +
                                 QByteArray::number(ref.range.high, 'g', 10) + "], a pixel " +
                                 QByteArray::number(p.pixel, 'g', 4);
        QVERIFY2(r.high >= ref.range.high - p.pixel, where);
        QVERIFY2(r.high <= ref.range.high + ref.shortBy + p.pixel, where);
        QVERIFY2(r.low <= ref.range.low + p.pixel, where);
        QVERIFY2(r.low >= ref.range.low - ref.shortBy - p.pixel, where);
        QVERIFY2(r.low <= std::min(sum(from), sum(to)) && r.high >= std::max(sum(from), sum(to)),
                 where);
        worst = std::max({worst, ref.range.high - r.high, r.high - ref.range.high - ref.shortBy,
                          r.low - ref.range.low, ref.range.low - ref.shortBy - r.low});
    }
    qDebug("worst: %.3f of a pixel", worst / p.pixel);
}

void TestTrueCurve::overASpan_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("ratio");

    QTest::newRow("the whole 10 s") << 0.0 << 10.0 << 1.0;
    QTest::newRow("1 s from 2 s, ratio 2") << 2.0 << 3.0 << 2.0;
    QTest::newRow("10 ms at a node of the beat, ratio 1.5") << 0.245 << 0.255 << 1.5;
    QTest::newRow("1 ms") << 7.3 << 7.301 << 1.0;
    QTest::newRow("10 us, ratio 2") << 1.23456 << 1.23457 << 2.0;
    QTest::newRow("1 us near 5 s") << 4.9999995 << 5.0000005 << 1.0;
    QTest::newRow("the last 1 us, ratio 2") << 9.999999 << 10.0 << 2.0;
}

// Over any span the columns tile it from its start to its end, and a wave's
// and the 440/442 Hz sum's columns are as exact there as over the whole.
void TestTrueCurve::overASpan()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, ratio);
    const Columns columns = Columns::across(start, end, PlotWidth, ratio);
    QCOMPARE(columns.from(0), start);
    QCOMPARE(columns.to(columns.count - 1), end);
    QVERIFY(columns.to(columns.count - 2) < end);

    const PlotValues values = bothWaves(440.0, 442.0, 0.3, 1.0, 1.0);
    const Wave w1 = TrueCurve::wave1Of(values);
    const Wave w2 = TrueCurve::wave2Of(values);
    const double pixel = 4.0 / (PlotHeight * ratio);
    const std::vector<Range> wave = TrueCurve::waveColumns(w1, columns);
    const std::vector<Range> sum = TrueCurve::sumColumns(w1, w2, columns, pixel);
    QCOMPARE(int(sum.size()), columns.count);

    const auto sumAt = [&](double t) {
        return w1.at(t) + w2.at(t);
    };
    const double curvature = 2 * w2.omega * w2.omega;
    const double within = pixel / 8.0;
    const double rounding = 1e-12;
    for (const int c :
         columnsToCheck(columns, samplesPerColumn(columns.width, curvature, within))) {
        const QByteArray where = "column " + QByteArray::number(c);
        const Reference one = dense([&](double t) { return w1.at(t); }, columns.from(c),
                                    columns.to(c), curvature, within);
        const Range r = wave[std::size_t(c)];
        QVERIFY2(r.high >= one.range.high - rounding, where);
        QVERIFY2(r.high <= one.range.high + one.shortBy + rounding, where);
        QVERIFY2(r.low <= one.range.low + rounding, where);
        QVERIFY2(r.low >= one.range.low - one.shortBy - rounding, where);

        const Reference both = dense(sumAt, columns.from(c), columns.to(c), curvature, within);
        const Range s = sum[std::size_t(c)];
        QVERIFY2(s.high >= both.range.high - pixel, where);
        QVERIFY2(s.high <= both.range.high + both.shortBy + pixel, where);
        QVERIFY2(s.low <= both.range.low + pixel, where);
        QVERIFY2(s.low >= both.range.low - both.shortBy - pixel, where);
    }
}

void TestTrueCurve::envelope_data()
{
    addPairColumns();

    QTest::newRow("440 and 442 Hz, ratio 2") << 440.0 << 442.0 << 0.0 << 1.0 << 1.0 << 2.0;
    QTest::newRow("1 and 1.1 Hz, amplitudes 1 and 0.5") << 1.0 << 1.1 << 0.3 << 1.0 << 0.5 << 1.0;
    QTest::newRow("20 and 13 kHz, ratio 1.5") << 20000.0 << 13000.0 << 0.3 << 1.0 << 0.4 << 1.5;
    QTest::newRow("opposite amplitudes") << 3.0 << 3.5 << 0.5 << 2.0 << -1.0 << 1.0;
    QTest::newRow("equal frequencies") << 5.0 << 5.0 << 0.5 << 1.0 << 1.0 << 1.0;
}

// The envelope's columns against its formula, sampled densely (its square
// is smooth even where the envelope touches 0), and the sum inside it.
void TestTrueCurve::envelope()
{
    const Pair p = fetchedPair();
    const std::vector<Range> envelope = TrueCurve::envelopeColumns(p.w1, p.w2, p.columns);
    const std::vector<Range> sum = TrueCurve::sumColumns(p.w1, p.w2, p.columns, p.pixel);

    const double beat = Module1::AngularFactor * p.f2 - Module1::AngularFactor * p.f1;
    const double phi = p.phase * Module1::PhaseUnit;
    const auto squared = [&](double t) {
        return p.a1 * p.a1 + p.a2 * p.a2 + 2.0 * p.a1 * p.a2 * std::cos(beat * t + phi);
    };
    const double curvature = 2.0 * std::fabs(p.a1 * p.a2) * beat * beat;
    const double scale = (std::fabs(p.a1) + std::fabs(p.a2)) * (std::fabs(p.a1) + std::fabs(p.a2));
    const double rounding = 1e-12 * scale;
    const double within = 1e-7 * scale;
    for (const int c :
         columnsToCheck(p.columns, samplesPerColumn(p.columns.width, curvature, within))) {
        const Reference ref = dense(squared, p.columns.from(c), p.columns.to(c), curvature, within);
        const Range r = envelope[std::size_t(c)];
        const QByteArray where = "column " + QByteArray::number(c);
        QVERIFY2(r.low >= 0.0 && r.low <= r.high, where);
        QVERIFY2(r.high * r.high >= ref.range.high - rounding, where);
        QVERIFY2(r.high * r.high <= ref.range.high + ref.shortBy + rounding, where);
        QVERIFY2(r.low * r.low <= ref.range.low + rounding, where);
        QVERIFY2(r.low * r.low >= ref.range.low - ref.shortBy - rounding, where);
        const Range s = sum[std::size_t(c)];
        QVERIFY2(s.high <= r.high + p.pixel && s.low >= -r.high - p.pixel, where);
    }
}

void TestTrueCurve::curvesOfAPlot()
{
    const Columns columns = Columns::across(Module1::LastX, PlotWidth, 1.0);
    QCOMPARE(columns.count, 969);
    QCOMPARE(columns.to(968), 10.0);

    const PlotValues one{1, 21, 1, 1, 0.5, true, false};
    const auto curves = TrueCurve::curvesOf(one, columns, 0.01);
    QVERIFY(curves);
    QCOMPARE(int(curves->wave1.size()), 969);
    QVERIFY(curves->wave2.empty() && curves->sum.empty() && curves->envelope.empty());
    // 21 Hz peaks 210 times in 10 s, and each peak is in a column (the
    // samples, every 0.05 s, show a 1 Hz wave peaking 10 times).
    const auto peaks = std::count_if(curves->wave1.begin(), curves->wave1.end(),
                                     [](const Range &r) { return r.high == 1.0; });
    QVERIFY2(peaks >= 210 && peaks <= 211, QByteArray::number(qlonglong(peaks)));

    const auto both = TrueCurve::curvesOf(bothWaves(440, 442, 0, 1, 1), columns, 0.01);
    QVERIFY(both);
    QCOMPARE(int(both->sum.size()), 969);
    QCOMPARE(int(both->envelope.size()), 969);

    // Far beyond what any pixel can show, and beyond counting peaks one by
    // one (k + 1 is k there), the columns still come, within the amplitudes.
    const auto absurd = TrueCurve::curvesOf(bothWaves(1e200, 3e200, 0.3, 1, 1), columns, 0.01);
    QVERIFY(absurd);
    for (const Range &r : absurd->sum)
        QVERIFY(r.low >= -2.0 && r.low <= r.high && r.high <= 2.0);

    // Plotted up to 9.95 s, yet beyond doubles at 10 s: no true curve.
    const double f = std::numeric_limits<double>::max() / (Module1::AngularFactor * 9.99);
    QVERIFY(!TrueCurve::curvesOf({1, f, 1, 1, 0, true, false}, columns, 0.01));
}

void TestTrueCurve::beat_data()
{
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<bool>("wave2");
    QTest::addColumn<bool>("beats");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("steady");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("440 and 442 Hz") << 440.0 << 442.0 << true << true << 2.0 << 0.5 << 0.0;
    QTest::newRow("442 and 440 Hz") << 442.0 << 440.0 << true << true << 2.0 << 0.5 << 0.0;
    QTest::newRow("1 and 1.1 Hz") << 1.0 << 1.1 << true << true << 0.1 << 10.0 << 0.0;
    // Amplitudes 1 and 1, a phase of 0.5 × 3.1415926: the sum keeps √2.
    QTest::newRow("equal") << 5.0 << 5.0 << true << true << 0.0 << inf << std::sqrt(2.0);
    QTest::newRow("one wave") << 440.0 << 442.0 << false << false << 0.0 << 0.0 << 0.0;
}

void TestTrueCurve::beat()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(bool, wave2);
    QFETCH(bool, beats);
    QFETCH(double, frequency);
    QFETCH(double, period);
    QFETCH(double, steady);
    const auto beat = TrueCurve::beatOf({1, f1, 1, f2, 0.5, true, wave2});
    QCOMPARE(bool(beat), beats);
    if (!beat)
        return;
    QVERIFY(qFuzzyCompare(beat->frequency + 1.0, frequency + 1.0));
    QCOMPARE(beat->period == std::numeric_limits<double>::infinity(),
             period == std::numeric_limits<double>::infinity());
    if (std::isfinite(period))
        QVERIFY(qFuzzyCompare(beat->period, period));
    QVERIFY(std::fabs(beat->steadyAmplitude - steady) < 1e-6);
}

QTEST_APPLESS_MAIN(TestTrueCurve)
#include "tst_truecurve.moc"
