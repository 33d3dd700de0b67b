#pragma once

#include <QSizeF>

// The report's layout in design units, which every part of it is placed in.
namespace ReportRenderer {

// The layout's units: a 13-pixel font on a figure of 969 × 600. A larger
// target scales them up, a smaller one down, but never below text of
// MinimumTextSize painter units; there the design grows instead.
constexpr int FontSize = 13;
constexpr int SuperscriptSize = 9;
constexpr qreal SuperscriptRaise = 0.45 * FontSize;
constexpr QSizeF DesignSize(969, 600);
constexpr qreal MinimumTextSize = 8;
constexpr QSizeF SmallestFigure(320, 200);

constexpr qreal Pad = 0.8 * FontSize;          // around the figure
constexpr qreal TickLength = 0.4 * FontSize;   // outward from the frame
constexpr qreal LabelGap = 0.3 * FontSize;     // tick to label, and between labels
constexpr qreal TitleGap = 0.3 * FontSize;     // labels to the axis title
constexpr qreal LegendGap = 0.6 * FontSize;    // legend to the frame's labels
constexpr qreal SampleLength = 2.4 * FontSize; // the legend's stroke of each pen
constexpr qreal SampleGap = 0.5 * FontSize;
constexpr qreal EntryGap = 1.5 * FontSize;
// At the smallest size still three quarters of a pixel: fainter, a frame
// looks washed out, and renderers that widen thin strokes disagree.
constexpr qreal FrameWidth = 1.2;
// Between the whole span's time axis title and a detail's frame.
constexpr qreal PanelGap = 1.5 * FontSize;
// The narrowest bracket for a detail on the whole span's axis.
constexpr qreal BracketLeast = 0.8 * FontSize;
// Ticks of a nice step for about this many, then coarser while they crowd.
constexpr int MostTicks = 11;
// Tick labels of more digits than this are written from an offset.
constexpr int LongestLabel = 6;

} // namespace ReportRenderer
