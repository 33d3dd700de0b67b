#pragma once

#include "colorword.h"
#include "plotconstants.h"
#include "screenstyle.h"

class PlotSurface;
class WaveSource;

namespace Module1 {

using PlotConstants::AngularFactor;
using PlotConstants::PhaseUnit;
constexpr double Step = 0.05;
constexpr double LastX = 10.0;

// Half the 20 samples a second: from this frequency up a wave has two
// samples a cycle or fewer, which draw it as a slower wave (or a flat line).
constexpr double FastestSampledTruly = 10.0;

// The lines of a whole series: one to each sample, at x = 0, 0.05, … 9.95.
constexpr int SeriesLines = 200;

// The colour each series is drawn in.
constexpr ColorWord Wave1Colour = ScreenStyle::Wave1Colour;
constexpr ColorWord Wave2Colour = ScreenStyle::Wave2Colour;
constexpr ColorWord SumColour = ScreenStyle::SumColour;
// The sum's pen is twice as wide as the waves'.
constexpr int SumDrawWidth = 2;

// Reads the two waves' settings from `source`, fits the vertical scale to the
// amplitudes, erases `surface` and draws wave 1 in red, wave 2 in green and,
// when both are chosen, their sum in white with a pen twice as wide.
//
// Throws PlotError on a value it cannot use; whatever was drawn before stays.
// With neither wave chosen it returns without touching the surface.
void PlotWaves(const WaveSource &source, PlotSurface &surface);

} // namespace Module1
