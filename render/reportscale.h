#pragma once

#include "richtext.h"
#include "ticks.h"

#include <functional>
#include <optional>
#include <vector>

namespace ReportRenderer {

// An axis's ticks and their labels, each label's place along the axis.
struct AxisLabels
{
    Ticks::Axis axis;
    std::vector<RichText> texts;
    std::vector<qreal> positions; // along the axis, in design units
    // Where the labels are written less this, in the axis's units: ticks far
    // from 0 on a narrow axis, which would otherwise be long strings of the
    // same leading digits.
    std::optional<Decimal> offset{};
};

// Whether labels of these widths (or heights), centred at these positions
// along an axis, leave less than `gap` between a pair of neighbours.
bool crowded(const std::vector<qreal> &centres, const std::vector<qreal> &sizes, qreal gap);

// The tick to write the others from, where the ticks would take more than
// LongestLabel digits to write: the roundest of them, the first of those
// equally round. None where they are short, or where that tick is 0.
std::optional<Decimal> labelOffset(const Ticks::Axis &axis);

// The finest nice ticks, from about a dozen down, whose labels keep `gap`
// apart along an axis of this length; `along` gives each label's extent
// along the axis. With `offsets`, ticks that would be long are written from
// an offset.
AxisLabels chooseTicks(double from, double to, qreal start, qreal length, qreal gap,
                       const std::function<qreal(const RichText &)> &along, bool offsets = false);

} // namespace ReportRenderer
