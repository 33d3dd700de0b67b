/*
 * Draws a placed rich text run by run, each run starting where the widths of those before it end.
 */
#include "reportfonts.h"

#include <QPainter>

namespace ReportRenderer {

void drawText(QPainter &painter, const PlacedText &placed, const Fonts &fonts)
{
    painter.save();
    painter.translate(placed.origin);
    // Turned about the origin just set, so the text reads upwards.
    if (!placed.upright)
        painter.rotate(-90);
    qreal x = 0;
    for (const Run &run : placed.text) {
        painter.setFont(fonts.of(run));
        painter.drawText(QPointF(x, run.superscript ? -SuperscriptRaise : 0), run.text);
        x += QFontMetricsF(fonts.of(run)).horizontalAdvance(run.text);
    }
    painter.restore();
}

} // namespace ReportRenderer
