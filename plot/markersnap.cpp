/*
 * Moves a measuring marker's time onto a nearby maximum. With the envelope on and both waves
 * plotted, snapped() asks envelopeMaximumNear(); otherwise it pairs each plotted curve with its
 * distance from the pointer's height and with its peak, and keeps the closest curve. Single waves
 * and the envelope have a closed formula, while the sum is searched numerically. The helpers
 * answer Nowhere, a NaN, when there is no peak, and snapped() then gives back the time it was
 * handed.
 */
#include "markersnap.h"

#include "plotvalues.h"
#include "truecurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace MarkerSnap {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Nowhere = std::numeric_limits<double>::quiet_NaN();

// The time nearest `time` where the wave peaks (angle 0, or pi for a
// negative amplitude, modulo 2 pi).
double wavePeakNear(const TrueCurve::Wave &w, double time)
{
    if (w.omega == 0.0 || w.amplitude == 0.0)
        return Nowhere;
    const double peak = w.amplitude > 0.0 ? 0.0 : Pi;
    // Rounds to the nearest whole turn, then solves the angle back for time. With omega 2 pi,
    // phase 0 and time 2.3, a positive amplitude gives n = 2 and a peak at 2.0; a negative one
    // gives round(1.8) = 2 and a peak at 2.5.
    const double n = std::round((w.omega * time + w.phase - peak) / TwoPi);
    return (peak + TwoPi * n - w.phase) / w.omega;
}

// The local maximum of the sum nearest `time` within `reach`: the grid's
// local maxima, each narrowed down by golden sections between its
// neighbours.
double sumPeakNear(const TrueCurve::Wave &w1, const TrueCurve::Wave &w2, double time, double reach)
{
    const auto sum = [&](double t) {
        return w1.at(t) + w2.at(t);
    };
    const double fastest = std::max(std::fabs(w1.omega), std::fabs(w2.omega));
    if (fastest == 0.0)
        return Nowhere;
    constexpr int MostSteps = 4096;
    // At least 16 steps to a period of the faster wave and 64 to the reach, unless that would take
    // more than MostSteps over the window of twice the reach.
    const double step =
        std::max(std::min(reach / 64.0, TwoPi / fastest / 16.0), 2.0 * reach / MostSteps);
    const int steps = static_cast<int>(std::ceil(2.0 * reach / step));
    std::vector<double> values(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        values[std::size_t(i)] = sum(time - reach + i * step);
    std::vector<int> maxima;
    for (int i = 1; i < steps; ++i) {
        const double v = values[std::size_t(i)];
        // The uneven comparison counts two equal neighbouring samples once, at the right one. The
        // loop leaves out both ends, so each maximum has a neighbour on either side to bracket it.
        if (v >= values[std::size_t(i) - 1] && v > values[std::size_t(i) + 1])
            maxima.push_back(i);
    }
    // The two nearest on the grid are the only ones that can be nearest.
    const auto gridTime = [&](int i) {
        return time - reach + i * step;
    };
    std::sort(maxima.begin(), maxima.end(), [&](int a, int b) {
        return std::fabs(gridTime(a) - time) < std::fabs(gridTime(b) - time);
    });
    double nearest = Nowhere;
    for (std::size_t k = 0; k < std::min<std::size_t>(2, maxima.size()); ++k) {
        double a = gridTime(maxima[k] - 1);
        double b = gridTime(maxima[k] + 1);
        constexpr double Ratio = 0.6180339887498949;
        // Each pass keeps about 0.618 of the bracket, so 60 passes leave some 3e-13 of it.
        for (int n = 0; n < 60; ++n) {
            const double c = b - Ratio * (b - a);
            const double d = a + Ratio * (b - a);
            if (sum(c) >= sum(d))
                b = d;
            else
                a = c;
        }
        // Values are flat at a peak, their slope is not: Newton's method on
        // the slope finishes what the values cannot.
        double peak = 0.5 * (a + b);
        for (int n = 0; n < 3; ++n) {
            const double slope = -w1.amplitude * w1.omega * std::sin(w1.omega * peak + w1.phase) -
                                 w2.amplitude * w2.omega * std::sin(w2.omega * peak + w2.phase);
            const double bend =
                -w1.amplitude * w1.omega * w1.omega * std::cos(w1.omega * peak + w1.phase) -
                w2.amplitude * w2.omega * w2.omega * std::cos(w2.omega * peak + w2.phase);
            // A step is taken only where the sum bends downwards and only if it stays between the
            // grid neighbours; otherwise the peak found so far stands.
            if (!(bend < 0.0))
                break;
            const double next = peak - slope / bend;
            if (!(next > gridTime(maxima[k] - 1) && next < gridTime(maxima[k] + 1)))
                break;
            peak = next;
        }
        if (std::isnan(nearest) || std::fabs(peak - time) < std::fabs(nearest - time))
            nearest = peak;
    }
    return nearest;
}

} // namespace

double envelopeMaximumNear(const PlotValues &values, double time)
{
    if (!values.wave1 || !values.wave2)
        return Nowhere;
    const TrueCurve::Wave w1 = TrueCurve::wave1Of(values);
    const TrueCurve::Wave w2 = TrueCurve::wave2Of(values);
    const double omega = w2.omega - w1.omega;
    if (omega == 0.0 || w1.amplitude == 0.0 || w2.amplitude == 0.0)
        return Nowhere;
    // Largest where cos(Δω t + φ) is 1, or -1 for amplitudes of opposite signs.
    const double peak = w1.amplitude * w2.amplitude > 0.0 ? 0.0 : Pi;
    const double phase = w2.phase - w1.phase;
    // Waves of 10 and 12 Hz in phase beat every 0.5 s: at time 1.3 this is round(2.6) = 3, which
    // puts the maximum at 1.5.
    const double n = std::round((omega * time + phase - peak) / TwoPi);
    return (peak + TwoPi * n - phase) / omega;
}

double snapped(const PlotValues &values, bool envelope, double time, double value, double reach)
{
    const auto within = [&](double t) {
        return std::isfinite(t) && std::fabs(t - time) <= reach;
    };
    if (envelope && values.wave1 && values.wave2) {
        const double maximum = envelopeMaximumNear(values, time);
        return within(maximum) ? maximum : time;
    }
    const TrueCurve::Wave w1 = TrueCurve::wave1Of(values);
    const TrueCurve::Wave w2 = TrueCurve::wave2Of(values);
    struct Curve
    {
        double distance;
        double peak;
    };
    std::vector<Curve> curves;
    if (values.wave1)
        curves.push_back({std::fabs(value - w1.at(time)), wavePeakNear(w1, time)});
    if (values.wave2)
        curves.push_back({std::fabs(value - w2.at(time)), wavePeakNear(w2, time)});
    if (values.wave1 && values.wave2)
        curves.push_back(
            {std::fabs(value - (w1.at(time) + w2.at(time))), sumPeakNear(w1, w2, time, reach)});
    // Distance alone chooses the curve, the earlier one on a tie. If that curve's peak is missing
    // or out of reach the marker stays where it was put; the next curve is not tried.
    const auto nearest = std::min_element(curves.begin(), curves.end(),
                                          [](auto &a, auto &b) { return a.distance < b.distance; });
    if (nearest == curves.end() || !within(nearest->peak))
        return time;
    return nearest->peak;
}

} // namespace MarkerSnap
