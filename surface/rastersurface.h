#pragma once

#include "plotsurface.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QSize>

#include <functional>
#include <utility>

// Draws into a retained image it owns: black background, no antialiasing,
// pen widths and positions in logical pixels whatever the device pixel ratio.
// Pens are drawn a whole number of device pixels wide: the logical width
// times the ratio, rounded to the nearest (halves up), at least one.
//
// Consecutive line segments of one colour and width are gathered into one
// polyline and painted together, so a series costs one painter pass and its
// segments join without gaps; image() paints whatever is still gathered.
//
// Whatever changes the picture reports the logical rectangle it changes to
// the change handler at once, gathered segments included, so whoever shows
// the image can repaint just that. Changes made while a report of the whole
// picture has not yet been followed by a read of image() are not reported
// again: the repaint that reads it will show them.
class RasterSurface : public PlotSurface
{
public:
    explicit RasterSurface(QSize logicalSize, qreal devicePixelRatio = 1.0,
                           ColorWord foreColour = RGB(0, 0, 0));

    const QImage &image();
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }

    // Draws the picture again at another ratio, from the display list; the
    // scale, the pen and the display list stay as they are.
    void setDevicePixelRatio(qreal ratio);

    using ChangeHandler = std::function<void(const QRect &logical)>;
    void setChangeHandler(ChangeHandler handler) { m_changed = std::move(handler); }

    // Sees every position handed to the painter (polyline points, dot
    // corners, in logical pixels); for checks of the clipping, unset in the
    // program.
    class PaintProbe
    {
    public:
        virtual ~PaintProbe() = default;
        virtual void painted(const QRectF &bounds) = 0;
    };
    void setPaintProbe(PaintProbe *probe) { m_probe = probe; }

protected:
    void onScale(double x1, double y1, double x2, double y2) override;
    void onCls() override;
    void onDrawWidth(int width) override;
    void onPSet(float x, float y, QPointF pixel) override;
    void onLine(float x, float y, ColorWord colour, QPointF fromPixel, QPointF toPixel) override;

private:
    void flush();
    void changed(const QRectF &logical);

    QImage m_image;
    ColorWord m_foreColour;
    QRectF m_clip;
    QPolygonF m_pending;      // in device pixels until flushed
    QList<QLineF> m_segments; // kept to reuse its storage
    ColorWord m_pendingColour = 0;
    int m_pendingWidth = 1;
    ChangeHandler m_changed;
    bool m_allReported = false;
    PaintProbe *m_probe = nullptr;
};
