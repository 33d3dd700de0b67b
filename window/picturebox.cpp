#include "picturebox.h"

#include "singletext.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace {

int buttonMask(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QSize logicalSize, QWidget *parent)
    : QWidget(parent), m_surface(logicalSize, qApp->devicePixelRatio())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(logicalSize);
    m_surface.setChangeHandler([this](const QRect &changed) { update(changed); });
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QImage &image = m_surface.image();
    const QRect target = event->rect();
    const qreal ratio = image.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(target, image,
                      QRectF(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF units = m_surface.toUnits(event->position());
    emit MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), toSingle(units.x()),
                   toSingle(units.y()));
}
