#pragma once

#include "picturerenderer.h"
#include "plotsurface.h"

#include <QImage>
#include <QSize>

// A plot surface and its picture as the plot area shows it: drawn by the
// renderer on an image at a device pixel ratio.
class RasterPicture : public PlotSurface
{
public:
    explicit RasterPicture(QSize logicalSize, qreal ratio = 1.0,
                           ColorWord foreColour = RGB(0, 0, 0))
        : PlotSurface(QSizeF(logicalSize), RGB(0, 0, 0), foreColour), m_ratio(ratio)
    {}

    QImage image() const
    {
        return PictureRenderer::image(displayList(), logicalSize().toSize(), m_ratio);
    }
    qreal devicePixelRatio() const { return m_ratio; }
    void setDevicePixelRatio(qreal ratio) { m_ratio = ratio; }

private:
    qreal m_ratio;
};
