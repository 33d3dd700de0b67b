#pragma once

#include <QPointF>
#include <QString>

#include <cstddef>
#include <vector>

struct NumberText;

namespace ReportRenderer {

// Text with superscripts: a number's exponent is a run of its own.
struct Run
{
    QString text;
    bool superscript = false;
};
using RichText = std::vector<Run>;

// Plain text at the end, joined to the last run when that is plain too.
void append(RichText &text, const QString &plain);
// A number, its exponent raised.
void append(RichText &text, const NumberText &number);

// Pieces from..to - 1 of an entry, a space between each.
RichText joined(const std::vector<RichText> &pieces, std::size_t from, std::size_t to);

// A text where it goes, in design units.
struct PlacedText
{
    RichText text;
    QPointF origin;      // the start of the baseline
    bool upright = true; // false: turned a quarter anticlockwise about the origin
};

} // namespace ReportRenderer
