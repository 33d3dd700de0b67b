/*
 * Gathers a picture's Lines, in drawing order, into curves, opening one only when a Line arrives,
 * so PSets with no Line after them leave no empty curve.
 */
#include "plotseries.h"

#include "displaylist.h"

std::vector<PlotSeries> seriesOf(const DisplayList &picture)
{
    std::vector<PlotSeries> series;
    bool startNew = true;
    const std::vector<DrawOperation> &operations = picture.operations();
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const DrawOperation &op = operations[i];
        if (op.kind == DrawOperation::Kind::PSet) {
            startNew = true;
        } else if (op.kind == DrawOperation::Kind::Line) {
            const std::optional<Series> of = picture.seriesOf(i);
            // startNew must be tested first: it stays true until a curve exists, which keeps
            // back() off an empty vector.
            if (startNew || series.back().colour != op.colour || series.back().series != of)
                series.push_back({op.colour, of, {}});
            startNew = false;
            series.back().points.push_back({op.x, op.y});
        }
    }
    return series;
}
