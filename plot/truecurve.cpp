#include "truecurve.h"

#include "module1.h"
#include "plotvalues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>

namespace TrueCurve {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double InversePi = std::numbers::inv_pi;
constexpr int MostThreads = 8;

// std::ceil without a library call on the plain x86-64 instruction set;
// beyond 2^52 every double is a whole number.
double ceiling(double q)
{
    constexpr double Whole = 4503599627370496.0;
    if (!(std::fabs(q) < Whole))
        return q;
    const auto c = static_cast<double>(static_cast<long long>(q));
    return c < q ? c + 1.0 : c;
}

// How cos moves between two angles given in multiples of pi (either order),
// from its values there: a peak of 1 where they cross an even multiple, a
// trough of -1 at an odd one. At the largest angles a plot can hold, the
// rounding of the multiple is far below anything a pixel can show.
inline Range cosineRange(double qa, double qb, double cosA, double cosB)
{
    const double first = std::min(qa, qb);
    const double last = std::max(qa, qb);
    const double m = ceiling(first);
    if (m > last)
        return {std::min(cosA, cosB), std::max(cosA, cosB)};
    if (m + 1.0 <= last)
        return {-1.0, 1.0};
    // Halving is exact, so this tells an even multiple from an odd one.
    if (ceiling(m * 0.5) == m * 0.5)
        return {std::min(cosA, cosB), 1.0};
    return {-1.0, std::max(cosA, cosB)};
}

Range scaled(Range r, double factor)
{
    if (factor >= 0.0)
        return {factor * r.low, factor * r.high};
    return {factor * r.high, factor * r.low};
}

double magnitude(double a1, double a2, double cosine)
{
    return std::sqrt(std::max(0.0, a1 * a1 + a2 * a2 + 2.0 * a1 * a2 * cosine));
}

// Both waves at one time, with what the bounds need: the angles in
// multiples of pi, their cosines and sines, and the beat's angle.
struct Sample
{
    double t;
    double q1, q2, qBeat;
    double cos1, sin1, cos2, sin2;
    double value;
};

// The two searches of a span: for the sum's largest value, and for the
// largest of its negative, which is minus its smallest.
constexpr std::array<double, 2> Directions{1.0, -1.0};
constexpr unsigned BothOpen = 0b11;

// The sum's range over a span, found by search: values the sum takes are
// lower bounds of its largest, bounds over parts of the span upper ones, and
// the search stops when they are within half the tolerance.
//
// Sampling alone cannot do it: a sum of 20 kHz waves rises a pixel's worth
// in nanoseconds, and bounding with the derivative would take hundreds of
// millions of samples for a plot. So each part is bounded by the best of
// several exact facts, which between them are tight whatever the waves: the
// waves' own ranges (exact, from where their angles cross multiples of pi)
// added, tight when one wave is slow; the envelope, which the sum never
// leaves, tight when the beat is slow; no value beyond the ends where the
// derivative cannot vanish; tangents that the curve cannot pass where it
// cannot bend the other way; and the curvature bound, tight on short parts.
// The first values tried are where the sum should peak: the carrier's peak
// nearest the envelope's, then each wave's peak nearest the other's,
// polished by Newton's method. Only what those leave open is halved, the
// largest and the smallest together, so that they share their samples.
class Sum
{
public:
    Sum(const Wave &wave1, const Wave &wave2)
        : m_w1(forward(wave1)), m_w2(forward(wave2)), m_beatOmega(m_w2.omega - m_w1.omega),
          m_beatPhase(m_w2.phase - m_w1.phase),
          m_curvature(std::fabs(m_w1.amplitude) * m_w1.omega * m_w1.omega +
                      std::fabs(m_w2.amplitude) * m_w2.omega * m_w2.omega)
    {}

    Sample at(double t) const
    {
        Sample s{};
        s.t = t;
        const double angle1 = m_w1.omega * t + m_w1.phase;
        const double angle2 = m_w2.omega * t + m_w2.phase;
        s.q1 = angle1 * InversePi;
        s.q2 = angle2 * InversePi;
        s.qBeat = (m_beatOmega * t + m_beatPhase) * InversePi;
        ::sincos(angle1, &s.sin1, &s.cos1);
        ::sincos(angle2, &s.sin2, &s.cos2);
        s.value = m_w1.amplitude * s.cos1 + m_w2.amplitude * s.cos2;
        return s;
    }

    // Each end is a value the sum takes, and the search goes on until no
    // part of the span can hold one further out by more than half the
    // tolerance.
    Range range(const Sample &a, const Sample &b, double tolerance) const
    {
        const double slack = 0.5 * tolerance;
        Search search{*this, a, b};
        for (std::size_t d = 0; d < 2; ++d) {
            const Sample &end = Directions[d] * a.value >= Directions[d] * b.value ? a : b;
            search.best[d] = Directions[d] * end.value;
            search.where[d] = end;
        }
        unsigned open = BothOpen;
        const std::array<double, 2> root =
            bound(a, b, {search.best[0] + slack, search.best[1] + slack}, open);
        const auto settle = [&] {
            for (std::size_t d = 0; d < 2; ++d) {
                if ((open & (1u << d)) && root[d] <= search.best[d] + slack)
                    open &= ~(1u << d);
            }
            return open == 0;
        };
        if (!settle()) {
            for (std::size_t d = 0; d < 2; ++d)
                if (open & (1u << d)) {
                    seedCarrier(search, d);
                    polish(search, d);
                }
            if (!settle()) {
                for (std::size_t d = 0; d < 2; ++d)
                    if (open & (1u << d)) {
                        seedPeaks(search, d);
                        polish(search, d);
                    }
                if (!settle())
                    refine(search, slack, open);
            }
        }
        return {-search.best[1], search.best[0]};
    }

private:
    // cos(-x) is cos(x) to the last bit, so a negative frequency is the
    // positive one with the phase negated; the envelope and its carrier
    // are then those of the two waves as they turn.
    static Wave forward(const Wave &w)
    {
        if (w.omega >= 0.0)
            return w;
        return {w.amplitude, -w.omega, -w.phase};
    }

    // Both searches over [a, b], each for the largest of direction × s.
    struct Search
    {
        const Sum &sum;
        const Sample &a;
        const Sample &b;
        std::array<double, 2> best{};  // the largest value found
        std::array<Sample, 2> where{}; // and where

        void take(const Sample &s)
        {
            for (std::size_t d = 0; d < 2; ++d) {
                if (Directions[d] * s.value > best[d]) {
                    best[d] = Directions[d] * s.value;
                    where[d] = s;
                }
            }
        }

        void consider(double t)
        {
            if (t > a.t && t < b.t)
                take(sum.at(t));
        }

        // Tries the one of peak, peak - period and peak + period that lies
        // within the span, if any.
        void considerNear(double peak, double period)
        {
            if (peak <= a.t)
                consider(peak + period);
            else if (peak >= b.t)
                consider(peak - period);
            else
                consider(peak);
        }
    };

    // Bounds of direction × s over [a, b] for the open directions. It stops
    // once each is at `enough` or below, trying the cheapest facts first.
    std::array<double, 2> bound(const Sample &a, const Sample &b, std::array<double, 2> enough,
                                unsigned open) const
    {
        const double h = b.t - a.t;
        const double rise = m_curvature * h * h / 8.0;
        std::array<double, 2> ends{};
        std::array<double, 2> best{};
        unsigned need = 0;
        const auto settled = [&] {
            need = 0;
            for (std::size_t d = 0; d < 2; ++d)
                if ((open & (1u << d)) && best[d] > enough[d])
                    need |= 1u << d;
            return need == 0;
        };
        for (std::size_t d = 0; d < 2; ++d) {
            ends[d] = std::max(Directions[d] * a.value, Directions[d] * b.value);
            best[d] = ends[d] + rise;
        }
        if (settled())
            return best;

        const Range r1 = scaled(cosineRange(a.q1, b.q1, a.cos1, b.cos1), m_w1.amplitude);
        const Range r2 = scaled(cosineRange(a.q2, b.q2, a.cos2, b.cos2), m_w2.amplitude);
        best[0] = std::min(best[0], r1.high + r2.high);
        best[1] = std::min(best[1], -(r1.low + r2.low));
        if (settled())
            return best;

        // The envelope: cos(angle2 - angle1) at the ends, and where the beat
        // angle crosses a multiple of pi between them.
        const double a1 = m_w1.amplitude;
        const double a2 = m_w2.amplitude;
        const Range c = cosineRange(a.qBeat, b.qBeat, a.cos1 * a.cos2 + a.sin1 * a.sin2,
                                    b.cos1 * b.cos2 + b.sin1 * b.sin2);
        const double envelope = magnitude(a1, a2, a1 * a2 >= 0.0 ? c.high : c.low);
        best[0] = std::min(best[0], envelope);
        best[1] = std::min(best[1], envelope);
        if (settled())
            return best;

        // The derivative, -A1 ω1 sin θ1 - A2 ω2 sin θ2: where it keeps one
        // sign, the ends are the extremes.
        const Range d1 =
            scaled(cosineRange(a.q1 - 0.5, b.q1 - 0.5, a.sin1, b.sin1), -a1 * m_w1.omega);
        const Range d2 =
            scaled(cosineRange(a.q2 - 0.5, b.q2 - 0.5, a.sin2, b.sin2), -a2 * m_w2.omega);
        if (d1.low + d2.low > 0.0 || d1.high + d2.high < 0.0)
            return ends;

        // The second derivative, -A1 ω1² cos θ1 - A2 ω2² cos θ2: where it
        // keeps the sign that bends a direction down, the curve lies below
        // its tangents at the ends.
        const double k1 = m_w1.omega * m_w1.omega;
        const double k2 = m_w2.omega * m_w2.omega;
        const std::array<bool, 2> bendsDown{k1 * r1.low + k2 * r2.low >= 0.0,
                                            k1 * r1.high + k2 * r2.high <= 0.0};
        for (std::size_t d = 0; d < 2; ++d) {
            if (!(need & (1u << d)) || !bendsDown[d])
                continue;
            const double va = Directions[d] * a.value;
            const double vb = Directions[d] * b.value;
            const double da = Directions[d] * slope(a);
            const double db = Directions[d] * slope(b);
            if (da <= 0.0 && db >= 0.0) {
                best[d] = ends[d];
            } else if (da > 0.0 && db < 0.0) {
                // Where va + da x meets vb + db (x - h).
                const double x = std::clamp((vb - va - db * h) / (da - db), 0.0, h);
                best[d] = std::min(best[d], std::max(ends[d], va + da * x));
            }
        }
        return best;
    }

    double slope(const Sample &s) const
    {
        return -(m_w1.amplitude * m_w1.omega * s.sin1 + m_w2.amplitude * m_w2.omega * s.sin2);
    }

    double curvatureAt(const Sample &s) const
    {
        return -(m_w1.amplitude * m_w1.omega * m_w1.omega * s.cos1 +
                 m_w2.amplitude * m_w2.omega * m_w2.omega * s.cos2);
    }

    // The sum is R(t) cos Φ(t), R the envelope and Φ the angle of the two
    // waves' phasors added; it comes nearest to R where the carrier Φ peaks
    // (for the trough, pi further). Of the envelope's peaks within the span,
    // the one where the carrier is nearest its own peak; with none, the end
    // where the envelope is larger.
    void seedCarrier(Search &search, std::size_t d) const
    {
        const double a1 = m_w1.amplitude;
        const double a2 = m_w2.amplitude;
        const double target = Directions[d] > 0 ? 0.0 : Pi;
        const double from = search.a.t;
        const double to = search.b.t;
        const double beatPeak = a1 * a2 >= 0.0 ? 0.0 : 1.0; // in multiples of pi
        // Where the phasors line up their sum A1 ± A2 is real: angle 0 or pi.
        const double lined = a1 * a2 >= 0.0 ? a1 + a2 : a1 - a2;
        const double linedAngle = lined >= 0.0 ? 0.0 : Pi;
        double t = 0.5 * (from + to);
        if (m_beatOmega != 0.0) {
            const double first =
                std::ceil(0.5 * (std::min(search.a.qBeat, search.b.qBeat) - beatPeak));
            const double last =
                std::floor(0.5 * (std::max(search.a.qBeat, search.b.qBeat) - beatPeak));
            if (first <= last) {
                // The carrier's angle at the envelope's peaks, in turns: it
                // advances by the same step from one peak to the next.
                const auto peakTime = [&](double k) {
                    return (Pi * (beatPeak + 2.0 * k) - m_beatPhase) / m_beatOmega;
                };
                const auto turns = [](double angle) {
                    const double x = std::remainder(angle, TwoPi) / TwoPi;
                    return x < 0.0 ? x + 1.0 : x;
                };
                double x = turns(m_w1.omega * peakTime(first) + m_w1.phase + linedAngle - target);
                const double step = turns(m_w1.omega * TwoPi / m_beatOmega);
                double nearest = 1.0;
                double closest = first;
                // Counted apart from k: far enough out, k + 1 is k again.
                constexpr int MostPeaks = 4096;
                const int peaks = static_cast<int>(std::min(last - first, double(MostPeaks)));
                for (int n = 0; n <= peaks; ++n) {
                    const double off = std::min(x, 1.0 - x);
                    if (off < nearest) {
                        nearest = off;
                        closest = first + n;
                    }
                    x += step;
                    if (x >= 1.0)
                        x -= 1.0;
                }
                t = peakTime(closest);
            } else {
                const double ca = search.a.cos1 * search.a.cos2 + search.a.sin1 * search.a.sin2;
                const double cb = search.b.cos1 * search.b.cos2 + search.b.sin1 * search.b.sin2;
                t = (a1 * a2 >= 0.0) == (ca >= cb) ? from : to;
            }
        }
        const double beat = m_beatOmega * t + m_beatPhase;
        double sinBeat = 0.0;
        double cosBeat = 0.0;
        ::sincos(beat, &sinBeat, &cosBeat);
        const double re = a1 + a2 * cosBeat;
        const double im = a2 * sinBeat;
        const double r2 = re * re + im * im;
        if (!(r2 > 0.0))
            return;
        const double carrier = m_w1.omega * t + m_w1.phase + std::atan2(im, re);
        const double rate = m_w1.omega + m_beatOmega * (a2 * a2 + a1 * a2 * cosBeat) / r2;
        if (rate == 0.0)
            return;
        search.considerNear(t - std::remainder(carrier - target, TwoPi) / rate,
                            TwoPi / std::fabs(rate));
    }

    // Each wave's peak nearest to the other's: with one wave slow, the sum
    // peaks there.
    void seedPeaks(Search &search, std::size_t d) const
    {
        const double mid = 0.5 * (search.a.t + search.b.t);
        const auto peakNear = [&](const Wave &w, double t) {
            const double angle = Directions[d] * w.amplitude >= 0.0 ? 0.0 : Pi;
            const double n = std::round((w.omega * t + w.phase - angle) / TwoPi);
            return (angle + TwoPi * n - w.phase) / w.omega;
        };
        const auto ownPeak = [&](const Wave &w) {
            return w.omega == 0.0 ? mid : std::clamp(peakNear(w, mid), search.a.t, search.b.t);
        };
        for (const auto &[wave, other] : {std::pair{&m_w1, &m_w2}, std::pair{&m_w2, &m_w1}}) {
            if (wave->omega != 0.0)
                search.considerNear(peakNear(*wave, ownPeak(*other)), period(wave->omega));
        }
    }

    // Newton's method on the derivative, from the best time so far.
    void polish(Search &search, std::size_t d) const
    {
        for (int k = 0; k < 3; ++k) {
            const Sample &s = search.where[d];
            const double dd = Directions[d] * curvatureAt(s);
            if (!(dd < 0.0))
                return;
            const double before = search.best[d];
            search.consider(s.t - Directions[d] * slope(s) / dd);
            if (search.best[d] == before)
                return;
        }
    }

    // Halving what the bounds leave open (a part that may hold a value more
    // than `slack` beyond the best found), depth first, at most MostHalvings
    // times. The parts of one depth are all as wide, so a middle's cosines
    // and sines come from its part's start turned by half that width, with
    // no call to the library.
    void refine(Search &search, double slack, unsigned open) const
    {
        std::array<Turn, MostDepth> turns;
        int known = 0;
        const double width = search.b.t - search.a.t;
        const auto turn = [&](int depth) -> const Turn & {
            for (; known <= depth; ++known) {
                const double half = std::ldexp(width, -(known + 1));
                Turn &t = turns[std::size_t(known)];
                ::sincos(m_w1.omega * half, &t.sin1, &t.cos1);
                ::sincos(m_w2.omega * half, &t.sin2, &t.cos2);
            }
            return turns[std::size_t(depth)];
        };
        // A part at least as long as the slower wave's period and the beat's
        // holds a whole cycle of each and a peak of the envelope, so no
        // bound can set it aside: the search starts with parts shorter.
        int start = 0;
        const double longest =
            std::max({period(m_w1.omega), period(m_w2.omega), period(m_beatOmega)});
        while (start < MostStartDepth && std::ldexp(width, -start) >= longest)
            ++start;
        // The part in hand runs from `from` to the end at the top of the
        // stack; each entry is the end of a part still to do, its depth and
        // which searches it is open for.
        const std::size_t parts = std::size_t(1) << start;
        m_stack.resize(parts + MostDepth + 1);
        std::size_t size = 0;
        m_stack[size++] = {search.b, start, open};
        if (start > 0) {
            // The ends of the first parts, from a, turned a part's width at a time.
            Sample end = search.a;
            for (std::size_t k = 1; k < parts; ++k) {
                end = turned(end, search.a.t + double(k) * std::ldexp(width, -start),
                             turn(start - 1));
                m_stack[parts - k] = {end, start, open};
                search.take(end);
            }
            size = parts;
        }
        Sample from = search.a;
        int budget = MostHalvings;
        while (size > 0) {
            Entry &top = m_stack[size - 1];
            const std::array<double, 2> limit{search.best[0] + slack, search.best[1] + slack};
            const std::array<double, 2> b = bound(from, top.end, limit, top.open);
            for (std::size_t d = 0; d < 2; ++d) {
                if ((top.open & (1u << d)) &&
                    (b[d] <= limit[d] || budget <= 0 || top.depth >= MostDepth))
                    top.open &= ~(1u << d);
            }
            if (top.open == 0) {
                from = top.end;
                --size;
                continue;
            }
            --budget;
            const Sample mid = turned(from, 0.5 * (from.t + top.end.t), turn(top.depth));
            search.take(mid);
            ++top.depth;
            m_stack[size] = {mid, top.depth, top.open};
            ++size;
        }
    }

    struct Turn
    {
        double cos1, sin1, cos2, sin2;
    };

    struct Entry
    {
        Sample end;
        int depth;
        unsigned open;
    };

    Sample turned(const Sample &from, double t, const Turn &turn) const
    {
        Sample s{};
        s.t = t;
        s.q1 = (m_w1.omega * t + m_w1.phase) * InversePi;
        s.q2 = (m_w2.omega * t + m_w2.phase) * InversePi;
        s.qBeat = (m_beatOmega * t + m_beatPhase) * InversePi;
        s.cos1 = from.cos1 * turn.cos1 - from.sin1 * turn.sin1;
        s.sin1 = from.sin1 * turn.cos1 + from.cos1 * turn.sin1;
        s.cos2 = from.cos2 * turn.cos2 - from.sin2 * turn.sin2;
        s.sin2 = from.sin2 * turn.cos2 + from.cos2 * turn.sin2;
        s.value = m_w1.amplitude * s.cos1 + m_w2.amplitude * s.cos2;
        return s;
    }

    static double period(double omega)
    {
        return omega == 0.0 ? INFINITY : TwoPi / std::fabs(omega);
    }

    // Far above what any column of waves up to 20 kHz needs (under 200),
    // and a limit on the time waves far beyond what a screen can show take.
    static constexpr int MostHalvings = 2048;
    static constexpr int MostDepth = 48;
    static constexpr int MostStartDepth = 10;

    Wave m_w1;
    Wave m_w2;
    double m_beatOmega;
    double m_beatPhase;
    double m_curvature;
    // Room for refine's stack, kept from one column to the next.
    mutable std::vector<Entry> m_stack;
};

} // namespace

double Wave::at(double t) const
{
    return amplitude * std::cos(omega * t + phase);
}

Wave wave1Of(const PlotValues &values)
{
    return {values.amplitude1, Module1::AngularFactor * values.frequency1, 0.0};
}

Wave wave2Of(const PlotValues &values)
{
    return {values.amplitude2, Module1::AngularFactor * values.frequency2,
            values.phase * Module1::PhaseUnit};
}

Columns Columns::across(double end, double logicalWidth, double ratio)
{
    return across(0.0, end, logicalWidth, ratio);
}

Columns Columns::across(double start, double end, double logicalWidth, double ratio)
{
    const double pixels = logicalWidth * ratio;
    return {static_cast<int>(std::ceil(pixels)), (end - start) / pixels, end, start};
}

// From 0, start + i × width is i × width to the bit, as it always was.
double Columns::from(int i) const
{
    return std::min(end, start + i * width);
}

double Columns::to(int i) const
{
    return std::min(end, start + (i + 1) * width);
}

Range waveRange(const Wave &wave, double from, double to)
{
    const double a = wave.omega * from + wave.phase;
    const double b = wave.omega * to + wave.phase;
    return scaled(cosineRange(a * InversePi, b * InversePi, std::cos(a), std::cos(b)),
                  wave.amplitude);
}

Range sumRange(const Wave &wave1, const Wave &wave2, double from, double to, double tolerance)
{
    const Sum sum(wave1, wave2);
    return sum.range(sum.at(from), sum.at(to), tolerance);
}

Range envelopeRange(const Wave &wave1, const Wave &wave2, double from, double to)
{
    const double omega = wave2.omega - wave1.omega;
    const double phase = wave2.phase - wave1.phase;
    const double a = omega * from + phase;
    const double b = omega * to + phase;
    const Range c = cosineRange(a * InversePi, b * InversePi, std::cos(a), std::cos(b));
    const double a1 = wave1.amplitude;
    const double a2 = wave2.amplitude;
    if (a1 * a2 >= 0.0)
        return {magnitude(a1, a2, c.low), magnitude(a1, a2, c.high)};
    return {magnitude(a1, a2, c.high), magnitude(a1, a2, c.low)};
}

std::vector<Range> waveColumns(const Wave &wave, const Columns &columns)
{
    std::vector<Range> ranges;
    ranges.reserve(std::size_t(columns.count));
    for (int i = 0; i < columns.count; ++i)
        ranges.push_back(waveRange(wave, columns.from(i), columns.to(i)));
    return ranges;
}

std::vector<Range> sumColumns(const Wave &wave1, const Wave &wave2, const Columns &columns,
                              double tolerance)
{
    std::vector<Range> ranges(std::size_t(std::max(0, columns.count)));
    const auto run = [&](int first, int last) {
        const Sum sum(wave1, wave2);
        Sample from = sum.at(columns.from(first));
        for (int i = first; i < last; ++i) {
            const Sample to = sum.at(columns.to(i));
            ranges[std::size_t(i)] = sum.range(from, to, tolerance);
            from = to;
        }
    };
    // Where both waves turn a whole cycle or more in each column the sum is
    // searched beat by beat, which is the costly case: the columns are
    // shared out between threads then. Each column's range is the same
    // whoever computes it.
    const double slower = std::min(std::fabs(wave1.omega), std::fabs(wave2.omega));
    const int threads = slower * columns.width >= TwoPi
                            ? std::clamp(int(std::thread::hardware_concurrency()), 1, MostThreads)
                            : 1;
    const int share = (columns.count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k)
        helpers.emplace_back(run, std::min(columns.count, k * share),
                             std::min(columns.count, (k + 1) * share));
    run(0, std::min(columns.count, share));
    for (std::thread &helper : helpers)
        helper.join();
    return ranges;
}

std::vector<Range> envelopeColumns(const Wave &wave1, const Wave &wave2, const Columns &columns)
{
    std::vector<Range> ranges;
    ranges.reserve(std::size_t(columns.count));
    for (int i = 0; i < columns.count; ++i)
        ranges.push_back(envelopeRange(wave1, wave2, columns.from(i), columns.to(i)));
    return ranges;
}

std::optional<Curves> curvesOf(const PlotValues &values, const Columns &columns, double tolerance,
                               bool series, bool envelope)
{
    const Wave w1 = wave1Of(values);
    const Wave w2 = wave2Of(values);
    for (const Wave &w : {w1, w2})
        if (!std::isfinite(w.omega * columns.end + w.phase) || !std::isfinite(w.amplitude))
            return std::nullopt;
    Curves curves;
    if (series && values.wave1)
        curves.wave1 = waveColumns(w1, columns);
    if (series && values.wave2)
        curves.wave2 = waveColumns(w2, columns);
    if (series && values.wave1 && values.wave2)
        curves.sum = sumColumns(w1, w2, columns, tolerance);
    if (envelope && values.wave1 && values.wave2)
        curves.envelope = envelopeColumns(w1, w2, columns);
    return curves;
}

std::optional<Beat> beatOf(const PlotValues &values)
{
    if (!values.wave1 || !values.wave2)
        return std::nullopt;
    const double frequency = std::fabs(values.frequency1 - values.frequency2);
    if (frequency > 0.0)
        return Beat{frequency, 1.0 / frequency, 0.0};
    const Wave w1 = wave1Of(values);
    const Wave w2 = wave2Of(values);
    return Beat{0.0, INFINITY, envelopeRange(w1, w2, 0.0, 0.0).high};
}

} // namespace TrueCurve
