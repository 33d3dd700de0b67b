/*
 * Records what was drawn since the last erase and works out which series each line belongs to.
 * setValues must follow erased and precede the plot's first PSet, as it queues the series that
 * append then takes.
 */
#include "displaylist.h"

#include <algorithm>

void DisplayList::erased(const ScaleMap &scale, int drawWidth)
{
    m_scale = scale;
    m_current = scale;
    m_drawWidth = drawWidth;
    m_erased = true;
    m_operations.clear();
    m_values.reset();
    m_series.clear();
    m_coming.clear();
    m_begun = 0;
    m_drawing.reset();
}

void DisplayList::setValues(const PlotValues &values)
{
    m_values = values;
    m_coming.clear();
    if (values.wave1)
        m_coming.push_back(Series::Wave1);
    if (values.wave2)
        m_coming.push_back(Series::Wave2);
    if (values.wave1 && values.wave2)
        m_coming.push_back(Series::Sum);
    m_begun = 0;
    m_drawing.reset();
}

void DisplayList::append(const DrawOperation &operation)
{
    if (operation.kind == DrawOperation::Kind::Scale)
        m_current =
            ScaleMap(operation.x1, operation.y1, operation.x2, operation.y2, m_current.pixels());
    // With both waves drawn, three PSets begin Wave1, Wave2 and Sum; after a fourth, lines have no
    // series.
    if (operation.kind == DrawOperation::Kind::PSet)
        m_drawing = m_begun < m_coming.size() ? std::optional(m_coming[m_begun++]) : std::nullopt;
    m_operations.push_back(operation);
    // Stored for every operation, so seriesOf shares its index.
    m_series.push_back(operation.kind == DrawOperation::Kind::Line ? m_drawing : std::nullopt);
}

bool DisplayList::hasCurve() const
{
    return m_values &&
           std::any_of(m_operations.begin(), m_operations.end(), [](const DrawOperation &op) {
               return op.kind == DrawOperation::Kind::Line;
           });
}
