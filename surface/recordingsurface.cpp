/*
 * Appends one operation to a list for each hook call, in call order and with the arguments
 * unchanged.
 */
#include "recordingsurface.h"

using Kind = DrawOperation::Kind;

void RecordingSurface::onScale(double x1, double y1, double x2, double y2)
{
    m_operations.push_back({.kind = Kind::Scale, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void RecordingSurface::onCls()
{
    m_operations.push_back({.kind = Kind::Cls});
}

void RecordingSurface::onDrawWidth(int width)
{
    m_operations.push_back({.kind = Kind::DrawWidth, .width = width});
}

void RecordingSurface::onPSet(float x, float y, QPointF /*pixel*/)
{
    m_operations.push_back({.kind = Kind::PSet, .x = x, .y = y});
}

// The start is not kept: it is where the pen stood, which follows from the operations before this
// one.
void RecordingSurface::onLine(float x, float y, ColorWord colour, QPointF /*fromPixel*/,
                              QPointF /*toPixel*/)
{
    m_operations.push_back({.kind = Kind::Line, .x = x, .y = y, .colour = colour});
}
