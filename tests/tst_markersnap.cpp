// Where a marker lands, against the curves themselves searched densely: the
// nearest peak of the curve under the pointer, or the nearest maximum of the
// envelope, whatever the amplitudes' signs.
#include "markersnap.h"
#include "plotvalues.h"
#include "truecurve.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

Q_DECLARE_METATYPE(PlotValues)

namespace {

enum class Curve
{
    Wave1,
    Wave2,
    Sum
};

// The local maximum of `f` nearest `time` within `reach`, on a grid far
// finer than the snapping's.
std::optional<double> nearestMaximum(const std::function<double(double)> &f, double time,
                                     double reach)
{
    constexpr double Step = 1e-5;
    const int steps = int(std::ceil(2 * reach / Step));
    std::optional<double> nearest;
    double before = f(time - reach);
    double here = f(time - reach + Step);
    for (int i = 1; i < steps; ++i) {
        const double t = time - reach + i * Step;
        const double after = f(t + Step);
        if (here >= before && here > after &&
            (!nearest || std::fabs(t - time) < std::fabs(*nearest - time)))
            nearest = t;
        before = here;
        here = after;
    }
    return nearest;
}

std::function<double(double)> curveOf(const PlotValues &values, Curve curve)
{
    const TrueCurve::Wave w1 = TrueCurve::wave1Of(values);
    const TrueCurve::Wave w2 = TrueCurve::wave2Of(values);
    switch (curve) {
    case Curve::Wave1:
        return [w1](double t) {
            return w1.at(t);
        };
    case Curve::Wave2:
        return [w2](double t) {
            return w2.at(t);
        };
    case Curve::Sum:
        break;
    }
    return [w1, w2](double t) {
        return w1.at(t) + w2.at(t);
    };
}

// The envelope's height, from its definition: the length of the sum of the
// two waves' phasors.
double envelopeAt(const PlotValues &values, double t)
{
    const TrueCurve::Wave w1 = TrueCurve::wave1Of(values);
    const TrueCurve::Wave w2 = TrueCurve::wave2Of(values);
    const double angle = (w2.omega - w1.omega) * t + w2.phase - w1.phase;
    return std::sqrt(w1.amplitude * w1.amplitude + w2.amplitude * w2.amplitude +
                     2 * w1.amplitude * w2.amplitude * std::cos(angle));
}

constexpr double Near = 1e-4; // seconds: ten of the reference's steps

} // namespace

class TestMarkerSnap : public QObject
{
    Q_OBJECT

private slots:
    void nearestCurvesPeak_data();
    void nearestCurvesPeak();
    void envelopesMaximum_data();
    void envelopesMaximum();
};

void TestMarkerSnap::nearestCurvesPeak_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<Curve>("curve"); // the pointer is on it
    QTest::addColumn<double>("time");

    QTest::newRow("wave 1, a negative amplitude")
        << PlotValues{-1, 1, 1, 1, 0.5, true, false} << Curve::Wave1 << 0.4;
    QTest::newRow("wave 2, a negative amplitude and a phase")
        << PlotValues{1, 1, -2, 0.7, 0.3, false, true} << Curve::Wave2 << 0.65;
    QTest::newRow("the sum, amplitudes of opposite signs")
        << PlotValues{1, 1, -0.6, 3, 0.25, true, true} << Curve::Sum << 2.3;
    QTest::newRow("the sum, both negative")
        << PlotValues{-1, 1, -1, 1.5, 0, true, true} << Curve::Sum << 0.45;
    QTest::newRow("wave 1 under the pointer, wave 2 negative beside it")
        << PlotValues{1, 2, -1, 2.2, 0, true, true} << Curve::Wave1 << 0.2;
}

void TestMarkerSnap::nearestCurvesPeak()
{
    QFETCH(PlotValues, values);
    QFETCH(Curve, curve);
    QFETCH(double, time);
    constexpr double Reach = 0.3;
    const auto f = curveOf(values, curve);
    // The pointer is nearer this curve than any other.
    for (const Curve other : {Curve::Wave1, Curve::Wave2, Curve::Sum})
        if (other != curve && (other == Curve::Wave1   ? values.wave1
                               : other == Curve::Wave2 ? values.wave2
                                                       : values.wave1 && values.wave2))
            QVERIFY(std::fabs(curveOf(values, other)(time) - f(time)) > 0.05);

    const std::optional<double> expected = nearestMaximum(f, time, Reach);
    QVERIFY(expected);
    const double snapped = MarkerSnap::snapped(values, false, time, f(time), Reach);
    QVERIFY2(std::fabs(snapped - *expected) < Near,
             qPrintable(QStringLiteral("%1, not %2").arg(snapped).arg(*expected)));
}

void TestMarkerSnap::envelopesMaximum_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<double>("time");

    QTest::newRow("same signs") << PlotValues{1, 1, 1, 1.5, 0, true, true} << 2.1;
    QTest::newRow("opposite signs") << PlotValues{1, 1, -1, 1.5, 0, true, true} << 1.1;
    QTest::newRow("wave 1 negative, with a phase")
        << PlotValues{-0.5, 2, 1, 2.25, 0.3, true, true} << 4.4;
    QTest::newRow("both negative") << PlotValues{-1, 3, -2, 2.5, 0.5, true, true} << 5.3;
}

// On the envelope's nearest maximum, wherever the pointer is; one out of
// reach leaves the marker where it was put.
void TestMarkerSnap::envelopesMaximum()
{
    QFETCH(PlotValues, values);
    QFETCH(double, time);
    // A beat lasts 1 / |f2 - f1| s: a maximum is within half of it.
    const double beat = 1 / std::fabs(values.frequency2 - values.frequency1);
    const auto envelope = [&values](double t) {
        return envelopeAt(values, t);
    };
    const std::optional<double> expected = nearestMaximum(envelope, time, 0.6 * beat);
    QVERIFY(expected);
    QVERIFY2(std::fabs(MarkerSnap::envelopeMaximumNear(values, time) - *expected) < Near,
             qPrintable(QString::number(MarkerSnap::envelopeMaximumNear(values, time))));
    const double snapped = MarkerSnap::snapped(values, true, time, 0.0, 0.6 * beat);
    QVERIFY(std::fabs(snapped - *expected) < Near);

    const double within = std::fabs(*expected - time);
    QCOMPARE(MarkerSnap::snapped(values, true, time, 0.0, 0.9 * within), time);
}

QTEST_APPLESS_MAIN(TestMarkerSnap)
#include "tst_markersnap.moc"
