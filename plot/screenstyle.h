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

} // namespace ScreenStyle
