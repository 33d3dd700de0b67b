#include "paintedbounds.h"

#include "pixelgrid.h"

#include <algorithm>

void PaintedBounds::painted(const QRectF &bounds)
{
    // Unlike QRectF's union this keeps a bounding box of zero width or height.
    if (!m_bounds) {
        m_bounds = bounds;
        return;
    }
    m_bounds = QRectF(
        QPointF(std::min(m_bounds->left(), bounds.left()), std::min(m_bounds->top(), bounds.top())),
        QPointF(std::max(m_bounds->right(), bounds.right()),
                std::max(m_bounds->bottom(), bounds.bottom())));
}

QRectF PaintedBounds::allowed(QSize logicalSize)
{
    return PixelGrid::clipRect(QSizeF(logicalSize));
}
