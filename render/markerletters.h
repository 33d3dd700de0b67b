#pragma once

#include "richtext.h"

#include <QRectF>

#include <utility>
#include <vector>

namespace ReportRenderer {

class Fonts;

// A measuring marker: a line across the frame at a time, its letter above.
struct MarkerLine
{
    char name = 'A';
    double time = 0.0;
};

// The markers' letters above the frame, each centred on its line where it
// can be: pushed apart where they would touch, and kept on the page.
// `lines` are each line's x and letter, in design units like the rest.
std::vector<PlacedText> placeMarkerLetters(const std::vector<std::pair<qreal, char>> &lines,
                                           const QRectF &plot, qreal pageWidth, const Fonts &fonts);

} // namespace ReportRenderer
