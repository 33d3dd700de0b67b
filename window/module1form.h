#pragma once

namespace Module1 {

// PlotWaves as the Plot button calls it: reads the window's fields and draws
// on its plot area, which repaints whatever the drawing changes. Throws
// PlotError as the core does; what was drawn before the error shows.
void PlotWaves();

} // namespace Module1
