/*
 * Draws a frame for the whole time range and fills the part the document's span covers. The
 * rectangles are computed afresh from the document at each paint, and spanChanged asks for the
 * repaint.
 */
#include "spanoverview.h"

#include "wavedocument.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

SpanOverview::SpanOverview(const WaveDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&document, &WaveDocument::spanChanged, this, qOverload<>(&QWidget::update));
}

QSize SpanOverview::sizeHint() const
{
    return {100, 10};
}

// A one-pixel pen draws a rectangle's right and bottom lines one pixel beyond its size, so the
// size is reduced to keep them inside the widget.
QRect SpanOverview::wholeRect() const
{
    return rect().adjusted(0, 1, -1, -2);
}

QRect SpanOverview::spanRect() const
{
    const QRect whole = wholeRect().adjusted(1, 1, 0, 0);
    const TimeSpan &span = m_document.span();
    // At 100 by 10 pixels the inside is 98 wide, 9.8 pixels a second over ten seconds. A span of
    // 0.5 to 0.51 s gives left 1 + 4 and right 1 + 5 - 1, both 5: one pixel.
    const double perSecond = whole.width() / (TimeSpan::WholeEnd - TimeSpan::WholeStart);
    const int left = whole.left() + int(std::floor(span.start() * perSecond));
    const int right = whole.left() + int(std::ceil(span.end() * perSecond)) - 1;
    return {QPoint(left, whole.top()), QPoint(std::max(left, right), whole.bottom())};
}

void SpanOverview::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(wholeRect());
    painter.fillRect(spanRect(), palette().color(QPalette::Highlight));
}
