#pragma once

#include "numbertext.h"

#include <vector>

// Tick marks at nice numbers, as plotting tools choose them (Heckbert, "Nice
// numbers for graph labels", Graphics Gems, 1990): a step of 1, 2 or 5 times a
// power of ten, and a tick at every multiple of the step within the range.
// Values are kept as exact decimals and worked in long double, so that a range
// of 1e-320 or 1e308 neither underflows nor overflows on the way.
namespace Ticks {

struct Axis
{
    Decimal step;
    std::vector<Decimal> ticks; // ascending, all within the range
};

// The nice step nearest to the range's length over count - 1 (count at least
// 2), and its ticks within [from, to], taken in either order.
Axis nice(double from, double to, int count);

// The next coarser nice step (1, 2, 5, 10, 20, …) and its ticks: fewer, for
// labels that would crowd.
Axis coarser(const Axis &axis, double from, double to);

// The labels of an axis, all in one notation: plain with the step's decimals
// while every tick is within the readout's plain range, else exponent form.
std::vector<NumberText> labels(const Axis &axis);

} // namespace Ticks
