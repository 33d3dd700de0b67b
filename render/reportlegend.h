#pragma once

#include "richtext.h"

#include <QLineF>
#include <QPen>
#include <QRectF>
#include <QStringList>

#include <vector>

class DisplayList;

namespace ReportRenderer {

class Fonts;

// A row of the legend after the series': its sample and its text, in
// pieces that go on lines of their own where the row does not fit on one.
struct LegendRow
{
    enum class Sample
    {
        Envelope,
        Markers
    };
    Sample sample = Sample::Envelope;
    QStringList pieces;
};

// A stroke of a pen beside its entry's text.
struct Sample
{
    QLineF line;
    QPen pen;
};

// The legend's entries: each series drawn and each row asked for, the pen
// of its sample (upright for the markers' lines), and its text in pieces
// (split after each comma) that go on lines of their own where the whole
// entry would not fit on one.
struct Entry
{
    QPen pen;
    std::vector<RichText> pieces;
    bool upright = false;
};

// Of each series the picture holds and each row, in order.
std::vector<Entry> legendEntries(const DisplayList &picture, const std::vector<LegendRow> &rows);

// Where the legend's texts and samples went, in design units.
struct LegendPlan
{
    std::vector<PlacedText> texts;
    std::vector<Sample> samples;
};

// Lays the entries out in lines from the top left of `area`, each where it
// fits on the line, else at the start of the next; an entry too wide for a
// line of its own goes on as many as it needs, as many pieces to each as
// fit, under its first. The note goes under them all, on lines of its own,
// as many pieces to each as fit. Returns the bottom of the last line.
qreal layLegend(const std::vector<Entry> &entries, const std::vector<RichText> &note,
                const QRectF &area, const Fonts &fonts, LegendPlan &plan);

} // namespace ReportRenderer
