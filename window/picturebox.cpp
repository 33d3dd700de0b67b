#include "picturebox.h"

#include "displaylist.h"
#include "picturerenderer.h"
#include "screenstyle.h"
#include "singletext.h"
#include "wavedocument.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>

#include <cmath>

#include <utility>
#include <vector>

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

// Qt 6.4 tells a widget that its window may have a new device pixel ratio
// only by this internal event, sent when the window moves to another screen;
// Qt 6.6 adds an event of its own for it.
bool ratioMayHaveChanged(const QEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return event->type() == QEvent::ScreenChangeInternal;
}

} // namespace

PictureBox::PictureBox(const WaveDocument &document, QSize logicalSize, QWidget *parent)
    : QWidget(parent), m_document(document), m_logicalSize(logicalSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(logicalSize);
    connect(&document, &WaveDocument::pictureChanged, this, &PictureBox::pictureChanged);
    connect(&document, &WaveDocument::layersChanged, this, &PictureBox::layersChanged);
    connect(&document, &WaveDocument::playheadChanged, this, &PictureBox::playheadChanged);
    connect(&document, &WaveDocument::spanChanged, this, &PictureBox::spanChanged);
}

const QImage &PictureBox::image()
{
    // A ratio that changed without a screen change (a new scale on the same
    // output), or a first screen other than the densest, shows here first.
    const qreal ratio = devicePixelRatioF();
    const DisplayList &picture = m_document.picture();
    PictureLayers curves = m_document.layers();
    const std::vector<Marker> markers = std::exchange(curves.markers, {});
    const TimeSpan &span = m_document.span();
    if (m_stale || m_picturedImage.devicePixelRatio() != ratio || curves != m_drawnWith ||
        span != m_drawnOver) {
        m_picturedImage = PictureRenderer::image(picture, m_logicalSize, ratio, curves, span);
        m_drawnWith = curves;
        m_drawnOver = span;
        m_stale = false;
        m_markersStale = true;
    }
    if (markers.empty()) {
        m_image = m_picturedImage;
    } else if (m_markersStale) {
        m_image = m_picturedImage.copy();
        QPainter painter(&m_image);
        const QSizeF size(m_logicalSize);
        PictureRenderer::paint(painter, markerItems(picture, size, ratio, markers, span), size,
                               ratio);
    }
    m_markersStale = false;
    return m_image;
}

void PictureBox::pictureChanged()
{
    m_stale = true;
    update();
}

void PictureBox::layersChanged()
{
    m_markersStale = true;
    update();
}

bool PictureBox::event(QEvent *event)
{
    if (ratioMayHaveChanged(event) && m_picturedImage.devicePixelRatio() != devicePixelRatioF())
        update();
    return QWidget::event(event);
}

void PictureBox::spanChanged()
{
    update();
    playheadChanged();
}

void PictureBox::playheadChanged()
{
    // The plot's horizontal units are the seconds of the sound; the line
    // shows while its time is in the span shown.
    std::optional<qreal> x;
    if (const auto &seconds = m_document.playhead()) {
        x = shownScale(m_document.picture(), m_document.span()).toPixel(*seconds, 0.0).x();
        if (!m_document.span().isWhole() && !(*x >= 0.0 && *x < width()))
            x.reset();
    }
    if (x == m_playhead)
        return;
    // The strips the line leaves and enters, a pixel either side for the
    // rounding of a fractional ratio.
    const auto strip = [this](qreal at) {
        return QRect(int(std::floor(at)) - 1, 0, 3, height());
    };
    if (m_playhead)
        update(strip(*m_playhead));
    m_playhead = x;
    if (m_playhead)
        update(strip(*m_playhead));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    const QImage &shown = image();
    const QRect target = event->rect();
    const qreal ratio = shown.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(target, shown,
                      QRectF(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio));
    if (m_playhead) {
        // One device pixel wide, on the device pixel the time falls in.
        painter.setPen(
            QPen(QColor(redOf(ScreenStyle::PlayheadColour), greenOf(ScreenStyle::PlayheadColour),
                        blueOf(ScreenStyle::PlayheadColour)),
                 0));
        const qreal x = (std::floor(*m_playhead * ratio) + 0.5) / ratio;
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF units =
        shownScale(m_document.picture(), m_document.span()).toUnits(event->position());
    m_pointerTime = units.x();
    emit MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), toSingle(units.x()),
                   toSingle(units.y()));
}
