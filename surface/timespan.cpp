/*
 * Settles the width before the start, so zooming and panning can pass out-of-range values and
 * still get a span inside the whole.
 */
#include "timespan.h"

#include <algorithm>
#include <cmath>

TimeSpan::TimeSpan(double start, double width)
{
    constexpr double whole = WholeEnd - WholeStart;
    // Not a number stays where the whole is: a span is never undefined.
    if (!(width >= Narrowest))
        width = std::isnan(width) ? whole : Narrowest;
    m_width = std::min(width, whole);
    if (std::isnan(start))
        start = WholeStart;
    m_start = std::clamp(start, WholeStart, WholeEnd - m_width);
}

TimeSpan TimeSpan::zoomed(double factor, double about) const
{
    const double fraction = (about - m_start) / m_width;
    // Limited before the start is derived, so `about` keeps its place even at the narrowest width.
    const double width = std::clamp(m_width * factor, Narrowest, WholeEnd - WholeStart);
    return {about - fraction * width, width};
}

int TimeSpan::decimalsToTell(double parts) const
{
    // Width 10 over 1000 parts gives 0.01, hence 2 decimals; 1e-9 absorbs rounding in the
    // logarithm.
    const double step = m_width / parts;
    return std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 12);
}
