#include "reportscale.h"

#include "numbertext.h"
#include "reportdesign.h"

#include <cmath>

namespace ReportRenderer {

bool crowded(const std::vector<qreal> &centres, const std::vector<qreal> &sizes, qreal gap)
{
    for (std::size_t i = 1; i < centres.size(); ++i)
        if (std::fabs(centres[i] - centres[i - 1]) < (sizes[i] + sizes[i - 1]) / 2 + gap)
            return true;
    return false;
}

AxisLabels chooseTicks(double from, double to, qreal start, qreal length, qreal gap,
                       const std::function<qreal(const RichText &)> &along)
{
    Ticks::Axis axis = Ticks::nice(from, to, MostTicks);
    for (;;) {
        AxisLabels labels{axis, {}, {}};
        std::vector<qreal> sizes;
        const std::vector<NumberText> numbers = Ticks::labels(axis);
        for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
            RichText text;
            append(text, numbers[i]);
            labels.texts.push_back(text);
            sizes.push_back(along(text));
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
