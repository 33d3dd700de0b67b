#pragma once

#include <QImage>
#include <QWidget>

class DisplayList;

// The plot area: shows a picture it is given (the window owns it), drawn by
// the renderer at the window's device pixel ratio, and reports pointer moves
// in the picture's current units. It draws the picture again when told that
// it changed, and when the window's ratio changes.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const DisplayList &picture, QSize logicalSize, QWidget *parent);

    // The picture as the plot area shows it now.
    const QImage &image();

    // The picture changed: shown anew at the next repaint.
    void pictureChanged();

signals:
    // Button and shift states as bit masks, the position in current units.
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const DisplayList &m_picture;
    QSize m_logicalSize;
    QImage m_image;
    bool m_stale = true;
};
