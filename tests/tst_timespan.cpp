// The span of time shown: kept inside the plot's ten seconds and no
// narrower than a microsecond, whatever is asked of it.
#include "timespan.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Builds spans from a start and a width in seconds and checks what the constructor, zoomed() and
// panned() make of them. The keptInside rows set out the limits: a width from 1e-6 s to ten
// seconds, and an end no later than the whole's. The zoom and pan tests derive new spans from old
// ones and check that they stop at the same limits. Zooming fully out has to give a span equal to
// the default one, not merely close to it.
class TestTimeSpan : public QObject
{
    Q_OBJECT

private slots:
    void keptInside_data();
    void keptInside();
    void zoomKeepsTheTimeUnderThePointer_data();
    void zoomKeepsTheTimeUnderThePointer();
    void zoomingBackOutIsTheWholeExactly();
    void panStopsAtTheEnds();
};

void TestTimeSpan::keptInside_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("keptStart");
    QTest::addColumn<double>("keptWidth");

    QTest::newRow("inside") << 2.0 << 0.5 << 2.0 << 0.5;
    QTest::newRow("before the start") << -1.0 << 2.0 << 0.0 << 2.0;
    QTest::newRow("past the end") << 9.5 << 1.0 << 9.0 << 1.0;
    QTest::newRow("wider than the whole") << 3.0 << 20.0 << 0.0 << 10.0;
    QTest::newRow("narrower than 1 us") << 5.0 << 1e-9 << 5.0 << 1e-6;
    QTest::newRow("no width") << 5.0 << 0.0 << 5.0 << 1e-6;
    QTest::newRow("a negative width") << 5.0 << -1.0 << 5.0 << 1e-6;
    QTest::newRow("1 us at the very end") << 10.0 << 1e-6 << 10.0 - 1e-6 << 1e-6;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so plain clamping could let it through; the result has to be
    // the whole.
    QTest::newRow("not a number") << nan << nan << 0.0 << 10.0;
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("infinite") << -inf << inf << 0.0 << 10.0;
}

void TestTimeSpan::keptInside()
{
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(double, keptStart);
    QFETCH(double, keptWidth);
    const TimeSpan span(start, width);
    QCOMPARE(span.start(), keptStart);
    QCOMPARE(span.width(), keptWidth);
    QVERIFY(span.end() <= TimeSpan::WholeEnd);
}

void TestTimeSpan::zoomKeepsTheTimeUnderThePointer_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("about");

    QTest::newRow("in about the middle") << 0.0 << 10.0 << 0.5 << 5.0;
    QTest::newRow("in about a third") << 0.0 << 10.0 << 0.25 << 3.3;
    QTest::newRow("out about a point") << 4.0 << 1.0 << 2.0 << 4.2;
    QTest::newRow("in to 2 us near 5 s") << 4.99999 << 2e-5 << 0.1 << 5.0;
}

void TestTimeSpan::zoomKeepsTheTimeUnderThePointer()
{
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(double, factor);
    QFETCH(double, about);
    const TimeSpan before(start, width);
    const TimeSpan after = before.zoomed(factor, about);
    QCOMPARE(after.width(), width * factor);
    const double fractionBefore = (about - before.start()) / before.width();
    const double fractionAfter = (about - after.start()) / after.width();
    // Doubles near 5 are about 9e-16 apart, some 4e-10 of the 2 us span in the last row, so the
    // bound leaves room for rounding of the start.
    QVERIFY(std::fabs(fractionBefore - fractionAfter) < 1e-9);
}

// However the zoom went in, out again is the whole ten seconds to the bit:
// the picture and the readout are then exactly as at start.
void TestTimeSpan::zoomingBackOutIsTheWholeExactly()
{
    TimeSpan span;
    QVERIFY(span.isWhole());
    // The 24th halving would give 10 / 2^24, about 6e-7 s, so the width stops at 1e-6 and the
    // remaining turns leave it there.
    for (int i = 0; i < 30; ++i)
        span = span.zoomed(0.5, 3.7 + i * 0.01);
    QCOMPARE(span.width(), TimeSpan::Narrowest);
    QVERIFY(std::fabs(span.magnification() - 1e7) < 1e-3);
    // 1e-6 × 2^24 is about 16.8, so 30 doublings reach the limit of ten seconds with turns to
    // spare, about another time than on the way in.
    for (int i = 0; i < 30; ++i)
        span = span.zoomed(2.0, 8.1);
    QVERIFY(span.isWhole());
    QVERIFY(span == TimeSpan());
}

void TestTimeSpan::panStopsAtTheEnds()
{
    const TimeSpan span(4.0, 2.0);
    QCOMPARE(span.panned(0.2).start(), 4.2);
    // 4 + 5 = 9 would put the end at 11; the start stops at 10 - 2 = 8.
    QCOMPARE(span.panned(5.0).start(), 8.0);
    QCOMPARE(span.panned(5.0).width(), 2.0);
    QCOMPARE(span.panned(-5.0).start(), 0.0);
    QCOMPARE(TimeSpan().panned(1.0), TimeSpan());
}

QTEST_APPLESS_MAIN(TestTimeSpan)
#include "tst_timespan.moc"
