#pragma once

namespace Module1 {

// PlotWaves as the Plot button calls it: reads the window's fields and draws
// on its plot area. Throws PlotError as the core does; what was drawn before
// the error is shown all the same.
void PlotWaves();

} // namespace Module1
