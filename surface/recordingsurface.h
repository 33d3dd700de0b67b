#pragma once

#include "drawoperation.h"
#include "plotsurface.h"

#include <vector>

// Keeps every accepted operation with its exact arguments, Cls included,
// from the moment it is made.
class RecordingSurface : public PlotSurface
{
public:
    using Operation = DrawOperation;

    explicit RecordingSurface(QSizeF logicalSize) : PlotSurface(logicalSize) {}

    const std::vector<Operation> &operations() const { return m_operations; }
    void clear() { m_operations.clear(); }

protected:
    void onScale(double x1, double y1, double x2, double y2) override;
    void onCls() override;
    void onDrawWidth(int width) override;
    void onPSet(float x, float y, QPointF pixel) override;
    void onLine(float x, float y, ColorWord colour, QPointF fromPixel, QPointF toPixel) override;

private:
    std::vector<Operation> m_operations;
};
