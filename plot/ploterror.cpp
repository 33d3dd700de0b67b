/*
 * Builds the whole description when the error is constructed, so that what(), which must not
 * throw, only hands out a stored string.
 */
#include "ploterror.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

const char *reasonName(PlotError::Reason reason)
{
    switch (reason) {
    case PlotError::Reason::NumberOutOfRange:
        return "number beyond the range of doubles";
    case PlotError::Reason::PhaseOverflow:
        return "phase product overflows";
    case PlotError::Reason::ExtentZero:
        return "extent of zero";
    case PlotError::Reason::ExtentTooSmall:
        return "extent too small for the plot area";
    case PlotError::Reason::ExtentTooLarge:
        return "extent too large";
    case PlotError::Reason::AngleNotFinite:
        return "angle not finite";
    case PlotError::Reason::PointBeyondSingleRange:
        return "point beyond the single range";
    }
    return "?";
}

} // namespace

PlotError::PlotError(Reason reason, std::vector<WaveSource::Field> fields, std::string excerpt)
    : m_reason(reason), m_fields(std::move(fields)), m_excerpt(std::move(excerpt)),
      m_what(reasonName(reason))
{
    // Indexed by the field's enum value, so the names must stay in the order of WaveSource::Field.
    static constexpr std::array<const char *, 5> names{"Text1", "Text2", "Text3", "Text4", "Text5"};
    const char *separator = ": ";
    // The first field follows a colon and later ones a comma, as in "extent of zero: Text2,
    // Text4"; a typed number ends it, as in "number beyond the range of doubles: Text1 (1e999)".
    for (const WaveSource::Field field : m_fields) {
        m_what.append(separator).append(names[static_cast<std::size_t>(field)]);
        separator = ", ";
    }
    if (!m_excerpt.empty())
        m_what.append(" (").append(m_excerpt).append(")");
}
