#pragma once

#include "wavesource.h"

#include <cstddef>
#include <string_view>

// Reads a field's text the way the window always has: leading blanks are
// skipped, then the longest leading number is taken (optional sign, digits
// with an optional period as decimal point, optional exponent) and the rest
// is ignored. Text that does not begin with a number reads 0. The period is
// the decimal point whatever the locale.
//
// A number too small for a double reads 0 (of its sign); one beyond the
// double range throws PlotError (NumberOutOfRange) for `field`, with the
// start of the number as its excerpt.
double readNumber(std::string_view text, WaveSource::Field field);

// Where the number readNumber takes from the start of `text` ends: the index
// just past it, or 0 when the text does not begin with a number.
std::size_t numberEnd(std::string_view text);
