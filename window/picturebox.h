#pragma once

#include "rastersurface.h"

#include <QWidget>

// The plot area: shows the raster surface's retained image, repainting what
// the surface reports it changed, and reports pointer moves in the surface's
// current units. When the window's device pixel ratio changes the picture is
// drawn again at the new one, from what the surface holds.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(QSize logicalSize, QWidget *parent);

    RasterSurface &surface() { return m_surface; }

signals:
    // Button and shift states as bit masks, the position in current units.
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    RasterSurface m_surface;
};
