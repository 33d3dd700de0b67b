/*
 * Rebuilds the curves from a picture's recorded operations in one pass; operations other than PSet
 * and Line are skipped.
 */
#include "plotseries.h"

#include "displaylist.h"

std::vector<PlotSeries> seriesOf(const DisplayList &picture)
{
    std::vector<PlotSeries> series;
    // Starts true so that the first Line opens a series before back() is used.
    bool startNew = true;
    for (const DrawOperation &op : picture.operations()) {
        if (op.kind == DrawOperation::Kind::PSet) {
            startNew = true;
        } else if (op.kind == DrawOperation::Kind::Line) {
            if (startNew || series.back().colour != op.colour)
                series.push_back({op.colour, {}});
            startNew = false;
            series.back().points.push_back({op.x, op.y});
        }
    }
    return series;
}
