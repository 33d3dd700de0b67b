#include "displaylist.h"

void DisplayList::erased(const ScaleMap &scale, int drawWidth)
{
    m_scale = scale;
    m_drawWidth = drawWidth;
    m_erased = true;
    m_operations.clear();
}
