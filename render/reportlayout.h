#pragma once

#include "timespan.h"

#include "markerletters.h"
#include "reportlegend.h"
#include "richtext.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <optional>
#include <vector>

class DisplayList;

namespace ReportRenderer {

class Fonts;

// Everything but the curves, in design units.
struct Plan
{
    QRectF plot;
    std::vector<PlacedText> texts;
    std::vector<Sample> samples;
    std::vector<QLineF> ticks;
    std::vector<QLineF> markers;
    // With a detail: its frame under the whole span's, the bracket under the
    // whole span's time axis where the detail lies, and the stretch of the
    // whole span's frame it covers.
    std::optional<QRectF> detailPlot{};
    QPolygonF bracket{};
    QRectF detailBand{};
};

// The picture's scale at its start, the frame's units.
struct Units
{
    double x1, y1, x2, y2;
};

// Over the span, when the picture is zoomed to it.
Units unitsOf(const DisplayList &picture, const TimeSpan &span = {});

// Where everything but the curves goes on a design of this size: the
// legend at the top, the letters of these markers above the frame, the
// frame with the finest ticks whose labels do not crowd, its margins
// worked from the labels, and the axes' titles. With a detail, the frame
// over the span shares the room with a second frame under it, over the
// detail, with ticks and titles of its own.
Plan plan(const DisplayList &picture, QSizeF design, const Fonts &fonts,
          const std::vector<MarkerLine> &markers, const std::vector<LegendRow> &legend,
          const QStringList &note, const TimeSpan &span = {},
          const std::optional<TimeSpan> &detail = std::nullopt);

// The design's scale in painter units per design unit: the design fills the
// target, unless its text would come out smaller than the smallest size.
// Below the smallest figure the text shrinks after all, so that the design
// never has less room than the smallest figure gives it.
qreal designScale(QSizeF target);

} // namespace ReportRenderer
