#pragma once

#include "colorword.h"

// Every colour of the screen's style: the plot's three series, which
// PlotWaves draws in and which must stay as they always were, and the
// layers' colours apart from them and from the readout's.
namespace ScreenStyle {

constexpr ColorWord Wave1Colour = RGB(255, 0, 0);
constexpr ColorWord Wave2Colour = RGB(0, 255, 0);
constexpr ColorWord SumColour = RGB(255, 255, 255);
constexpr ColorWord EnvelopeColour = RGB(0, 160, 255);
constexpr ColorWord MarkerColour = RGB(255, 0, 255);
// The readout's text, a control colour of the form's that must not change.
constexpr ColorWord ReadoutColour = RGB(255, 255, 0);
// Drawn over the picture while a sound plays, never into it. Orange: on
// black at least ΔE2000 29 from every other colour the plot area shows (the
// curves, the readout's yellow, the markers' magenta and the envelope's
// azure, which a sky blue came within 12 of).
constexpr ColorWord PlayheadColour = RGB(255, 153, 0);

} // namespace ScreenStyle
