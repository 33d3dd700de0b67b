#include "displaylist.h"

#include "plotsurface.h"

void DisplayList::erased(const ScaleMap &scale, int drawWidth)
{
    m_scale = scale;
    m_drawWidth = drawWidth;
    m_erased = true;
    m_operations.clear();
}

void DisplayList::replay(PlotSurface &target) const
{
    using Kind = DrawOperation::Kind;
    target.Scale(m_scale.x1(), m_scale.y1(), m_scale.x2(), m_scale.y2());
    target.DrawWidth(m_drawWidth);
    if (m_erased)
        target.Cls();
    for (const DrawOperation &op : m_operations) {
        switch (op.kind) {
        case Kind::Scale:
            target.Scale(op.x1, op.y1, op.x2, op.y2);
            break;
        case Kind::Cls:
            target.Cls();
            break;
        case Kind::DrawWidth:
            target.DrawWidth(op.width);
            break;
        case Kind::PSet:
            target.PSet(op.x, op.y);
            break;
        case Kind::Line:
            target.Line(op.x, op.y, op.colour);
            break;
        }
    }
}
