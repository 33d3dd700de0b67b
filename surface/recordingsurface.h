#pragma once

#include "plotsurface.h"

#include <vector>

// Keeps every accepted operation with its exact arguments.
class RecordingSurface : public PlotSurface
{
public:
    struct Operation
    {
        enum class Kind
        {
            Scale,
            Cls,
            DrawWidth,
            PSet,
            Line
        };

        Kind kind = Kind::Cls;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; // Scale
        int width = 0;                                 // DrawWidth
        float x = 0.0f, y = 0.0f;                      // PSet, Line
        ColorWord colour = 0;                          // Line

        bool operator==(const Operation &) const = default;
    };

    explicit RecordingSurface(QSizeF logicalSize = {969.0, 417.0}) : PlotSurface(logicalSize) {}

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
