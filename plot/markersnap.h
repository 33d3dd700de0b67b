#pragma once

struct PlotValues;

// Where a measuring marker lands when it is put down near a time: on the
// nearest maximum of the envelope when the envelope is shown (and the beat
// has maxima), else on the nearest peak of the curve nearest the pointer,
// as the waves are, not as their samples draw them; if none is within
// `reach` seconds, where it was put.
namespace MarkerSnap {

// `value` is the pointer's height in the plot's units, which tells the
// nearest curve.
double snapped(const PlotValues &values, bool envelope, double time, double value, double reach);

// The nearest maximum of the sum's envelope, if the beat has one (the
// frequencies differ) and both waves are plotted.
double envelopeMaximumNear(const PlotValues &values, double time);

} // namespace MarkerSnap
