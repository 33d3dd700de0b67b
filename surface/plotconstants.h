#pragma once

// The plot's own constants, not pi and 2 pi: the curves, and the sound heard
// from them, must come out exactly as they always have. Here, below the plot
// and the sound, so that both read the one definition.
namespace PlotConstants {

inline constexpr double PhaseUnit = 3.1415926;
inline constexpr double AngularFactor = 6.283185;

} // namespace PlotConstants
