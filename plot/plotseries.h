#pragma once

#include "colorword.h"
#include "series.h"

#include <optional>

#include <vector>

class DisplayList;

// One curve of a picture as PlotWaves draws it: the pen placed with PSet,
// then Lines in one colour. Its points are the Lines' ends, exactly as they
// were handed to the surface.
struct PlotSeries
{
    struct Point
    {
        float x;
        float y;
    };

    ColorWord colour = 0;
    // Which of the plot's series it is, as the picture knows it.
    std::optional<Series> series;
    std::vector<Point> points;
};

// The curves of a picture in the order they were drawn; a PSet or a change
// of colour or series begins the next. A curve cut short by a refused plot is as far
// as it was drawn.
std::vector<PlotSeries> seriesOf(const DisplayList &picture);
