#pragma once

#include "paintitems.h"
#include "plotvalues.h"
#include "scalemap.h"
#include "timespan.h"
#include "truecurve.h"

#include <QSizeF>

#include <optional>
#include <vector>

class DisplayList;

// A measuring marker: a thin vertical line at a time, named by a letter.
struct Marker
{
    char name = 'A';
    double time = 0.0; // seconds, in the picture's units

    bool operator==(const Marker &) const = default;
};

// What a picture is drawn with besides its samples. All are off by default,
// which draws the picture as it always was.
struct PictureLayers
{
    // Each series as it really is: in every device column, the range it
    // takes over that column's time, in place of the lines between samples.
    bool trueCurve = false;
    // The envelope of the sum, its two curves thin and dashed, when both
    // waves are plotted.
    bool envelope = false;
    // Markers, over everything, on any picture that has a scale of time.
    std::vector<Marker> markers{};

    bool operator==(const PictureLayers &) const = default;
};

// The values of the plot the picture holds, when it holds all of it: every
// series its values ask for, each drawn whole, on the plot's scale. A plot
// refused part way, or a picture no plot drew, has none.
std::optional<PlotValues> wholePlotOf(const DisplayList &picture);

// Whether the picture is shown zoomed to the span: the span is not the
// whole and the picture's scale is the plot's ten seconds.
bool zoomedTo(const DisplayList &picture, const TimeSpan &span);
// The picture's mapping with the span of its time shown across its width
// when zoomed to it, else its own.
ScaleMap shownScale(const DisplayList &picture, const TimeSpan &span);

// The picture's true curves and envelope at a device's resolution (its
// logical width times `ratio` columns over the span shown), with the sum
// within a device pixel; none unless the picture is a whole plot.
std::optional<TrueCurve::Curves> trueCurvesOf(const DisplayList &picture, QSizeF logicalSize,
                                              qreal ratio, const PictureLayers &layers,
                                              const TimeSpan &span = {});

// What the picture paints with these layers, in device pixels, in order.
// With none it is paintItems() itself. With the true curve each column of
// each series is a block of device pixels from the pixel of its range's top
// to that of its bottom, as wide and as much taller as the series' pen, in
// the series' colour; the envelope's columns follow, in dashes. A picture
// that is not a whole plot keeps its samples. The markers come last. All of
// it over the span shown; zoomed in so far that a series' samples lie
// several pixels apart, its lines have a dot at each sample.
std::vector<PaintItem> layeredItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                    const PictureLayers &layers, const TimeSpan &span = {});

// The markers alone: each a line one pen wide from top to bottom at its
// time, and its letter, five pixels by seven, to the right of its foot.
// Those outside the span shown are left out.
std::vector<PaintItem> markerItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                   const std::vector<Marker> &markers, const TimeSpan &span = {});
