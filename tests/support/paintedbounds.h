#pragma once

#include "rastersurface.h"

#include <QRectF>

#include <optional>

// Gathers the bounds of every position a raster surface hands its painter,
// to check that clipping keeps them near the image.
class PaintedBounds : public RasterSurface::PaintProbe
{
public:
    void painted(const QRectF &bounds) override;

    // Empty before anything was painted.
    QRectF bounds() const { return m_bounds.value_or(QRectF()); }

    // Where the surface may paint: the image grown by its clip margin.
    static QRectF allowed(QSize logicalSize);

private:
    std::optional<QRectF> m_bounds;
};
