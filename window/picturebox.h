#pragma once

#include "picturelayers.h"

#include <QImage>
#include <QWidget>

#include <optional>

class DisplayList;

// The plot area: shows a picture it is given (the window owns it), drawn by
// the renderer at the window's device pixel ratio with the layers it is
// given (the window's too), and reports pointer moves in the picture's
// current units. It draws the picture again when told that it or its layers
// changed, and when the window's ratio changes; markers that move are drawn
// again over the picture, which is not.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const DisplayList &picture, QSize logicalSize, QWidget *parent);

    // The picture as the plot area shows it now, markers and all.
    const QImage &image();

    // The picture changed: shown anew at the next repaint.
    void pictureChanged();

    // A thin line down the plot area at x logical pixels from its left, the
    // time being heard: drawn over the picture on the screen, never into it
    // (the image, and so Copy Image, stays as it was). None hides it.
    void setPlayhead(std::optional<qreal> x);
    std::optional<qreal> playhead() const { return m_playhead; }
    // Orange: on black at least ΔE2000 29 from every other colour the plot
    // area shows (the curves, the readout's yellow, the markers' magenta
    // and the envelope's azure, which a sky blue came within 12 of).
    static constexpr QRgb PlayheadColour = qRgb(255, 153, 0);
    // Shows the picture with these layers, followed as they change.
    void setLayers(const PictureLayers &layers);
    void layersChanged();

signals:
    // Button and shift states as bit masks, the position in current units.
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const DisplayList &m_picture;
    const PictureLayers *m_layers = nullptr;
    QSize m_logicalSize;
    // The picture with its curves' layers, as drawn, and with the markers.
    QImage m_picturedImage;
    PictureLayers m_drawnWith;
    QImage m_image;
    bool m_stale = true;
    std::optional<qreal> m_playhead;
    bool m_markersStale = true;
};
