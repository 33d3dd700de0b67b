#pragma once

#include <optional>
#include <vector>

struct PlotValues;

// The curves as they really are, column by column: for every column of
// device pixels across the plot, the range each series takes over that
// column's span of time, as an audio editor draws a waveform. The plot's
// samples, 20 a second, cannot show a wave of 10 Hz or more; these ranges
// can, at any frequency the pixels can hold.
namespace TrueCurve {

// The range a curve takes over one column's span of time.
struct Range
{
    double low = 0.0;
    double high = 0.0;

    bool operator==(const Range &) const = default;
};

// One wave as the plot draws it: amplitude × cos(omega × t + phase), with
// omega = 6.283185 × f and, for wave 2, phase = P × 3.1415926.
struct Wave
{
    double amplitude = 0.0;
    double omega = 0.0;
    double phase = 0.0;

    double at(double t) const;
};

Wave wave1Of(const PlotValues &values);
Wave wave2Of(const PlotValues &values);

// The columns across the span: column i covers [start + i × width,
// start + (i + 1) × width], the last one cut off at `end`.
struct Columns
{
    int count = 0;
    double width = 0.0;
    double end = 0.0;
    double start = 0.0;

    // The device's columns over a span from 0 to `end` drawn `logicalWidth`
    // logical pixels wide at `ratio` device pixels to one; the last may
    // reach past the device.
    static Columns across(double end, double logicalWidth, double ratio);
    // The same over a span from `start` to `end`.
    static Columns across(double start, double end, double logicalWidth, double ratio);

    double from(int i) const;
    double to(int i) const;
};

// The exact range of one wave over [from, to]: its values at the ends, and
// its peak or trough wherever its angle crosses a multiple of pi between
// them.
Range waveRange(const Wave &wave, double from, double to);

// The range of the sum of two waves over [from, to]: values the sum takes
// there, each within half of `tolerance` of the true end. It holds the
// sum's values at both ends, so the ranges of neighbouring columns meet.
Range sumRange(const Wave &wave1, const Wave &wave2, double from, double to, double tolerance);

// The range over [from, to] of the sum's envelope, the magnitude of the two
// waves' phasors added: sqrt(A1² + A2² + 2 A1 A2 cos(Δω t + φ)) with
// Δω = omega2 - omega1. The sum lies between minus and plus it.
Range envelopeRange(const Wave &wave1, const Wave &wave2, double from, double to);

// Each column's range, for the whole span.
std::vector<Range> waveColumns(const Wave &wave, const Columns &columns);
std::vector<Range> sumColumns(const Wave &wave1, const Wave &wave2, const Columns &columns,
                              double tolerance);
std::vector<Range> envelopeColumns(const Wave &wave1, const Wave &wave2, const Columns &columns);

// The columns of a plot's series: each wave plotted and, with both, their
// sum (each end within half of `tolerance`), and with both the envelope
// (the range of its upper curve; the lower one is its negative), as asked.
// None when a wave's angle at the end of the span is beyond the range of
// doubles.
struct Curves
{
    std::vector<Range> wave1;
    std::vector<Range> wave2;
    std::vector<Range> sum;
    std::vector<Range> envelope;
};
std::optional<Curves> curvesOf(const PlotValues &values, const Columns &columns, double tolerance,
                               bool series = true, bool envelope = true);

// The beat of the two waves when both are plotted: |f1 - f2| and its
// period. Equal frequencies have no beat (frequency 0, period infinite):
// the sum then keeps one amplitude, the envelope's.
struct Beat
{
    double frequency = 0.0;
    double period = 0.0;
    double steadyAmplitude = 0.0; // without a beat
};
std::optional<Beat> beatOf(const PlotValues &values);

} // namespace TrueCurve
