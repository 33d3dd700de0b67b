#pragma once

#include "colorword.h"
#include "series.h"

#include <QColor>
#include <QPen>

namespace ReportRenderer {

inline QColor toQColor(ColorWord c)
{
    return {redOf(c), greenOf(c), blueOf(c)};
}

// A series' pen at `scale` painter units per design unit: wave 1 solid, wave 2
// dashed, the sum solid and twice as wide, so a grey print tells them apart.
QPen seriesPen(Series series, qreal scale);
// The envelope's: thin, in short dashes. The markers': thin and solid.
QPen envelopePen(qreal scale);
QPen markerPen(qreal scale);

} // namespace ReportRenderer
