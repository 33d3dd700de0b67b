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
}

void DisplayList::append(const DrawOperation &operation)
{
    if (operation.kind == DrawOperation::Kind::Scale)
        m_current =
            ScaleMap(operation.x1, operation.y1, operation.x2, operation.y2, m_current.pixels());
    m_operations.push_back(operation);
}

bool DisplayList::hasCurve() const
{
    return m_values &&
           std::any_of(m_operations.begin(), m_operations.end(), [](const DrawOperation &op) {
               return op.kind == DrawOperation::Kind::Line;
           });
}
