/*
 * Builds the pens that both the curves and the legend's samples are drawn with. Widths are in
 * design units and multiplied by the caller's scale: a painter already scaled to the design takes
 * 1.
 */
#include "reportpens.h"

#include "reportstyle.h"

namespace ReportRenderer {

namespace {

constexpr qreal WaveWidth = 1.6;
constexpr qreal EnvelopeWidth = 1.0;
constexpr qreal MarkerWidth = 1.0;

} // namespace

QPen seriesPen(Series series, qreal scale)
{
    switch (series) {
    case Series::Wave1:
        return {toQColor(ReportStyle::Wave1Colour), WaveWidth * scale, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin};
    case Series::Wave2: {
        QPen pen(toQColor(ReportStyle::Wave2Colour), WaveWidth * scale, Qt::CustomDashLine,
                 Qt::FlatCap, Qt::RoundJoin);
        // At scale 1 this gives dashes of 8 units and gaps of 4.8. Flat caps keep those lengths;
        // round ones would lengthen each dash into its gaps.
        pen.setDashPattern({5, 3}); // in pen widths
        return pen;
    }
    // The sum leaves the switch for the return below, which gives every path a pen.
    case Series::Sum:
        break;
    }
    return {toQColor(ReportStyle::SumColour), 2 * WaveWidth * scale, Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin};
}

QPen envelopePen(qreal scale)
{
    QPen pen(toQColor(ReportStyle::EnvelopeColour), EnvelopeWidth * scale, Qt::CustomDashLine,
             Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({3, 2});
    return pen;
}

QPen markerPen(qreal scale)
{
    return {toQColor(ReportStyle::MarkerColour), MarkerWidth * scale, Qt::SolidLine, Qt::FlatCap,
            Qt::MiterJoin};
}

} // namespace ReportRenderer
