#pragma once

#include "richtext.h"
#include "ticks.h"

#include <functional>
#include <vector>

namespace ReportRenderer {

// An axis's ticks and their labels, each label's place along the axis.
struct AxisLabels
{
    Ticks::Axis axis;
    std::vector<RichText> texts;
    std::vector<qreal> positions; // along the axis, in design units
};

// Whether labels of these widths (or heights), centred at these positions
// along an axis, leave less than `gap` between a pair of neighbours.
bool crowded(const std::vector<qreal> &centres, const std::vector<qreal> &sizes, qreal gap);

// The finest nice ticks, from about a dozen down, whose labels keep `gap`
// apart along an axis of this length; `along` gives each label's extent
// along the axis.
AxisLabels chooseTicks(double from, double to, qreal start, qreal length, qreal gap,
                       const std::function<qreal(const RichText &)> &along);

} // namespace ReportRenderer
