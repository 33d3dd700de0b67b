#pragma once

#include "picturelayers.h"

#include <QImage>
#include <QWidget>

#include <optional>

class WaveDocument;

// The plot area: shows the document's picture, drawn by the renderer at the
// window's device pixel ratio with the document's layers, and its playhead,
// and reports pointer moves in the picture's current units. It draws the
// picture again when the document says it or its layers changed, and when
// the window's ratio changes; markers that move are drawn again over the
// picture, which is not.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const WaveDocument &document, QSize logicalSize, QWidget *parent);

    // The picture as the plot area shows it now, markers and all.
    const QImage &image();

    // The document's playhead: a thin line down the plot area at x logical
    // pixels from its left, the time being heard, drawn over the picture on
    // the screen, never into it (the image, and so Copy Image, stays as it
    // was). None while nothing plays.
    std::optional<qreal> playhead() const { return m_playhead; }

    // The time under the pointer at its last move, in double precision, in
    // the span shown.
    double pointerTime() const { return m_pointerTime; }

signals:
    // Button and shift states as bit masks, the position in current units.
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pictureChanged();
    void layersChanged();
    void playheadChanged();
    void spanChanged();

    const WaveDocument &m_document;
    QSize m_logicalSize;
    // The picture with its curves' layers, as drawn, and with the markers.
    QImage m_picturedImage;
    PictureLayers m_drawnWith;
    TimeSpan m_drawnOver;
    QImage m_image;
    bool m_stale = true;
    std::optional<qreal> m_playhead;
    bool m_markersStale = true;
    double m_pointerTime = 0.0;
};
