/*
 * Picks an axis's ticks by trial: it starts from the finest, writes and measures their labels, and
 * takes coarser ticks until the labels no longer crowd. The offset is worked out anew in each
 * round, as coarser ticks may be short enough to do without one.
 */
#include "reportscale.h"

#include "numbertext.h"
#include "reportdesign.h"

#include <algorithm>
#include <cmath>

namespace ReportRenderer {

namespace {

// The digits a tick takes written plainly with this many decimals.
int plainDigits(const Decimal &tick, int decimals)
{
    // Becomes the power of ten of the leading digit: 1250 with exponent -3 gives 0, so with 3
    // decimals "1.250" counts 4 digits.
    int decade = tick.exponent;
    for (long long d = std::llabs(tick.digits) / 10; d > 0; d /= 10)
        ++decade;
    return std::max(1, decade + 1) + decimals;
}

int trailingZeros(long long digits)
{
    // Needs digits other than 0, for which the loop would not end; labelOffset returns at a tick
    // of 0 before calling this.
    int zeros = 0;
    for (; digits % 10 == 0; digits /= 10)
        ++zeros;
    return zeros;
}

} // namespace

bool crowded(const std::vector<qreal> &centres, const std::vector<qreal> &sizes, qreal gap)
{
    // Only neighbours are compared, so the centres must be in order along the axis, in either
    // direction. Centres 30 apart with sizes 20 and 24 and a gap of 10 need 32, and so crowd.
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (std::fabs(centres[i] - centres[i - 1]) < (sizes[i] + sizes[i - 1]) / 2 + gap)
            return true;
    return false;
}

std::optional<Decimal> labelOffset(const Ticks::Axis &axis)
{
    const int decimals = std::max(0, -axis.step.exponent);
    const bool isLong = std::any_of(axis.ticks.begin(), axis.ticks.end(), [&](const Decimal &t) {
        return plainDigits(t, decimals) > LongestLabel;
    });
    if (!isLong || axis.ticks.empty())
        return std::nullopt;
    const Decimal *roundest = &axis.ticks.front();
    for (const Decimal &tick : axis.ticks) {
        if (tick.digits == 0)
            return std::nullopt;
        // Compares the place of the last digit that is not 0: among 1999, 2000 and 2001 it is
        // 2000.
        if (trailingZeros(tick.digits) + tick.exponent >
            trailingZeros(roundest->digits) + roundest->exponent)
            roundest = &tick;
    }
    return *roundest;
}

AxisLabels chooseTicks(double from, double to, qreal start, qreal length, qreal gap,
                       const std::function<qreal(const RichText &)> &along, bool offsets)
{
    Ticks::Axis axis = Ticks::nice(from, to, MostTicks);
    for (;;) {
        AxisLabels labels{axis, {}, {}};
        if (offsets)
            labels.offset = labelOffset(axis);
        Ticks::Axis written = axis;
        // Only the written copy is shifted, 2001 less 2000 becoming 1; positions still come from
        // the full ticks. Subtracting digits alone relies on the ticks sharing the offset's
        // exponent.
        if (labels.offset)
            for (Decimal &tick : written.ticks)
                tick.digits -= labels.offset->digits;
        std::vector<qreal> sizes;
        const std::vector<NumberText> numbers = Ticks::labels(written);
        for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
            RichText text;
            append(text, numbers[i]);
            labels.texts.push_back(text);
            sizes.push_back(along(text));
            // `from` and `to` must differ, as their distance divides.
            const long double t = (axis.ticks[i].value() - static_cast<long double>(from)) /
                                  (static_cast<long double>(to) - static_cast<long double>(from));
            labels.positions.push_back(start + static_cast<qreal>(t) * length);
        }
        if (axis.ticks.size() <= 1 || !crowded(labels.positions, sizes, gap))
            return labels;
        axis = Ticks::coarser(axis, from, to);
    }
}

} // namespace ReportRenderer
