#pragma once

// The values a plot was drawn from, as the plotting code read them from the
// fields: what a legend names, and what a curve computed afresh at another
// resolution starts from. The phase is in multiples of pi, as typed.
struct PlotValues
{
    double amplitude1 = 0.0;
    double frequency1 = 0.0;
    double amplitude2 = 0.0;
    double frequency2 = 0.0;
    double phase = 0.0;
    bool wave1 = false;
    bool wave2 = false;

    bool operator==(const PlotValues &) const = default;
};
