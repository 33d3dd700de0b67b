// Tick values and the texts of numbers in a figure, with no widgets and no
// fonts: Qt Core alone.
#include "numbertext.h"
#include "ticks.h"

#include <QtTest>

#include <cfloat>

namespace {

// The labels run together, exponents after a caret: "−1×10^−300".
QStringList texts(const std::vector<NumberText> &labels)
{
    QStringList out;
    // The mantissa already ends in "×10" when there is an exponent, so "−1×10" and "−4" join to
    // "−1×10^−4"; without an exponent no caret is added.
    for (const NumberText &t : labels)
        out << (t.exponent.isEmpty() ? t.mantissa : t.mantissa + '^' + t.exponent);
    return out;
}

QString text(const NumberText &t)
{
    return texts({t}).constFirst();
}

// U+2212 written as '-' in the table, for reading.
QStringList minus(QStringList list)
{
    for (QString &s : list)
        s.replace('-', QChar(0x2212));
    return list;
}

} // namespace

// Checks one range and tick count per row, then the repeated widening of a step, then the text of
// single values. Expected texts with a minus pass through minus(), since the results use U+2212
// and a hyphen would not compare equal.
class TestTicks : public QObject
{
    Q_OBJECT

private slots:
    void niceTicks_data();
    void niceTicks();
    void coarserStepsGoOneTwoFive();
    void compactNumbers_data();
    void compactNumbers();
};

void TestTicks::niceTicks_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("labels");

    // The extents PlotWaves gives: (0, M) at the top, (10, -M) at the bottom.
    QTest::newRow("two waves of 1: -2 to 2")
        << 2.0 << -2.0 << 5 << minus({"-2", "-1", "0", "1", "2"});
    // The count is a ceiling in these rows: over a range of 2.2 a step of 0.2 would give 11 ticks,
    // so 0.5 is taken with 5. Whole numbers keep the step's one decimal.
    QTest::newRow("one wave of 1: 1.1 either way, halves")
        << 1.1 << -1.1 << 5 << minus({"-1.0", "-0.5", "0.0", "0.5", "1.0"});
    QTest::newRow("negative amplitude: the axis turned over, the same ticks")
        << -1.1 << 1.1 << 5 << minus({"-1.0", "-0.5", "0.0", "0.5", "1.0"});
    QTest::newRow("time, 0 to 10 in ones")
        << 0.0 << 10.0 << 11 << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    QTest::newRow("time, 0 to 10 in twos")
        << 0.0 << 10.0 << 6 << QStringList{"0", "2", "4", "6", "8", "10"};
    // The double nearest 0.3 lies just below three tenths, so a strict comparison with the end
    // would lose the tick at 3 × 0.1.
    QTest::newRow("an end just below its tick still has it: 0.3")
        << 0.3 << -0.3 << 7 << minus({"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3"});
    QTest::newRow("plain down to 0.0001")
        << 3e-4 << -3e-4 << 4 << minus({"-0.0002", "0.0000", "0.0002"});
    // One axis uses one form. The step 5×10^-5 is below 0.0001, so 0.0001 itself, plain in the
    // next row, is written with an exponent here; zero stays a bare 0.
    QTest::newRow("below 0.0001 in exponent form")
        << 1.1e-4 << -1.1e-4 << 5 << minus({"-1×10^-4", "-5×10^-5", "0", "5×10^-5", "1×10^-4"});
    QTest::newRow("ticks of exactly 0.0001 are plain")
        << 1e-4 << -1e-4 << 3 << minus({"-0.0001", "0.0000", "0.0001"});
    QTest::newRow("plain up to 9999999") << 5e6 << -5e6 << 3 << minus({"-5000000", "0", "5000000"});
    QTest::newRow("ticks of exactly 10000000 in exponent form")
        << 1e7 << -1e7 << 3 << minus({"-1×10^7", "0", "1×10^7"});
    QTest::newRow("from 10000000 in exponent form")
        << 2.2e7 << -2.2e7 << 5 << minus({"-2×10^7", "-1×10^7", "0", "1×10^7", "2×10^7"});
    QTest::newRow("tiny: 2e-300") << 2e-300 << -2e-300 << 5
                                  << minus({"-2×10^-300", "-1×10^-300", "0", "1×10^-300",
                                            "2×10^-300"});
    // Doubles this small are about 4.9e-324 apart, which leaves some two digits at 1.1e-321; ticks
    // kept as whole digits and a decimal exponent still give exact labels.
    QTest::newRow("subnormal: 1.1e-321, the smallest extent kinds")
        << 1.1e-321 << -1.1e-321 << 5
        << minus({"-1×10^-321", "-5×10^-322", "0", "5×10^-322", "1×10^-321"});
    QTest::newRow("huge: 1e300 either way")
        << 1e300 << -1e300 << 5 << minus({"-1×10^300", "-5×10^299", "0", "5×10^299", "1×10^300"});
    // The largest extent a plot takes: the range itself is beyond a double.
    QTest::newRow("huge: half the largest double")
        << DBL_MAX / 2 << -DBL_MAX / 2 << 5 << minus({"-5×10^307", "0", "5×10^307"});
    QTest::newRow("decimals from the step: 1.5 in halves")
        << 1.5 << -1.5 << 7 << minus({"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5"});
}

void TestTicks::niceTicks()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, count);
    QFETCH(QStringList, labels);

    const Ticks::Axis axis = Ticks::nice(from, to, count);
    QCOMPARE(texts(Ticks::labels(axis)), labels);
    QVERIFY(axis.step.digits == 1 || axis.step.digits == 2 || axis.step.digits == 5);
    const long double low = std::min(from, to);
    const long double high = std::max(from, to);
    for (const Decimal &tick : axis.ticks) {
        // A whole multiple of the step, and within the range (to its slack).
        QCOMPARE(tick.exponent, axis.step.exponent);
        QCOMPARE(tick.digits % axis.step.digits, 0LL);
        // The slack grows with the upper end, which is above 0 in each row: for 0.3 it is 3e-10,
        // enough for the tick at three tenths.
        QVERIFY(tick.value() >= low - high * 1e-9L && tick.value() <= high + high * 1e-9L);
    }
}

void TestTicks::coarserStepsGoOneTwoFive()
{
    Ticks::Axis axis = Ticks::nice(2.0, -2.0, 41); // step 0.1
    QStringList steps;
    // A step is noted before it is widened, so the one that leaves a single tick is not in the
    // list: from -2 to 2, a step of 2 gives three ticks and 5 gives just 0.
    while (axis.ticks.size() > 1) {
        steps << text(NumberTexts::scientific(axis.step));
        axis = Ticks::coarser(axis, 2.0, -2.0);
    }
    QCOMPARE(steps, minus({"1×10^-1", "2×10^-1", "5×10^-1", "1×10^0", "2×10^0"}));
    // What is left when even the coarsest would crowd: the one tick at 0.
    QCOMPARE(texts(Ticks::labels(axis)), QStringList{"0"});
}

void TestTicks::compactNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("-0 has no sign") << -0.0 << "0";
    QTest::newRow("1.1, the double just above, as typed") << 1.1 << "1.1";
    QTest::newRow("0.5") << 0.5 << "0.5";
    QTest::newRow("negative") << -1.0 << minus({"-1"}).constFirst();
    QTest::newRow("a third to 7 digits") << 1.0 / 3 << "0.3333333";
    // The sum is 0.30000000000000004 as a double; seven digits give 0.3000000, and the zeros at
    // the end are dropped.
    QTest::newRow("0.1 + 0.2 reads 0.3") << 0.1 + 0.2 << "0.3";
    QTest::newRow("rounded to 7 digits") << 1234567.8 << "1234568";
    QTest::newRow("plain down to 0.0001") << 0.0001 << "0.0001";
    QTest::newRow("exponent form below") << 0.00001234 << minus({"1.234×10^-5"}).constFirst();
    QTest::newRow("exponent form from 10^7") << 12345678.0 << "1.234568×10^7";
    // The value is below 10^7, yet seven digits round it to 10000000, so the form has to be chosen
    // after rounding.
    QTest::newRow("rounding up to 10^7 takes exponent form") << 9999999.7 << "1×10^7";
    QTest::newRow("huge") << 1e300 << "1×10^300";
    QTest::newRow("largest double") << DBL_MAX << "1.797693×10^308";
    // The smallest double is about 4.940656e-324; the text shows that value, not the 5 of the
    // literal.
    QTest::newRow("subnormal") << 5e-324 << minus({"4.940656×10^-324"}).constFirst();
}

void TestTicks::compactNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The fetched variable text hides the helper of that name, hence the :: in front.
    QCOMPARE(::text(NumberTexts::compact(value)), text);
}

QTEST_APPLESS_MAIN(TestTicks)
#include "tst_ticks.moc"
