#include "ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// Ticks this close to the range's end, in steps, are still within it: 0.3 is
// a tick of a range that ends at the double nearest 0.3, just below it.
constexpr long double EndSlack = 1e-9L;

long double power(int exponent)
{
    return std::pow(10.0L, static_cast<long double>(exponent));
}

Ticks::Axis withStep(const Decimal &step, double from, double to)
{
    const long double low = std::min<long double>(from, to);
    const long double high = std::max<long double>(from, to);
    const long double size = step.value();
    // Ticks are counted in steps from zero: -1 to 1 by 0.5 gives -2 to 2, hence digits -10, -5, 0,
    // 5, 10 with exponent -1.
    const auto first = static_cast<long long>(std::ceil(low / size - EndSlack));
    const auto last = static_cast<long long>(std::floor(high / size + EndSlack));
    Ticks::Axis axis{step, {}};
    for (long long i = first; i <= last; ++i)
        axis.ticks.push_back({i * step.digits, step.exponent});
    return axis;
}

} // namespace

namespace Ticks {

Axis nice(double from, double to, int count)
{
    const long double range = std::fabs(static_cast<long double>(to) - from);
    const long double rough = range / std::max(1, count - 1);
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const long double fraction = rough / power(exponent);
    // Heckbert's rounding of the fraction to 1, 2, 5 or 10.
    long long digits = 10;
    if (fraction < 1.5L)
        digits = 1;
    else if (fraction < 3.0L)
        digits = 2;
    else if (fraction < 7.0L)
        digits = 5;
    // Carry 10 into the exponent: 0 to 40 with count 6 is 8 a step, rounded to 10 and kept as 1
    // with exponent 1. Left as 10, coarser would return a step of the same size.
    if (digits == 10) {
        digits = 1;
        ++exponent;
    }
    return withStep({digits, exponent}, from, to);
}

Axis coarser(const Axis &axis, double from, double to)
{
    Decimal step = axis.step;
    if (step.digits == 1)
        step.digits = 2;
    else if (step.digits == 2)
        step.digits = 5;
    else
        step = {1, step.exponent + 1};
    return withStep(step, from, to);
}

std::vector<NumberText> labels(const Axis &axis)
{
    // By the tick's decade, counted in its digits: exact at 10^7 and
    // 0.0001 themselves, where a power worked out in floating point may
    // fall either side.
    const auto inPlainRange = [](const Decimal &tick) {
        if (tick.digits == 0)
            return true;
        int decade = tick.exponent;
        for (long long d = tick.digits < 0 ? -(tick.digits / 10) : tick.digits / 10; d > 0; d /= 10)
            ++decade;
        return decade >= NumberTexts::PlainFrom && decade <= NumberTexts::PlainTo;
    };
    const bool plain = std::all_of(axis.ticks.begin(), axis.ticks.end(), inPlainRange);
    const int decimals = std::max(0, -axis.step.exponent);
    std::vector<NumberText> texts;
    texts.reserve(axis.ticks.size());
    for (const Decimal &tick : axis.ticks)
        texts.push_back(plain ? NumberTexts::plain(tick, decimals) : NumberTexts::scientific(tick));
    return texts;
}

} // namespace Ticks
