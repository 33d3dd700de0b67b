/*
 * Letters are measured and centred on their lines, sorted, then spread by a rightward and a
 * leftward sweep before sharing one baseline.
 */
#include "markerletters.h"

#include "reportdesign.h"
#include "reportfonts.h"

#include <algorithm>

namespace ReportRenderer {

std::vector<PlacedText> placeMarkerLetters(const std::vector<std::pair<qreal, char>> &lines,
                                           const QRectF &plot, qreal pageWidth, const Fonts &fonts)
{
    struct Letter
    {
        RichText text;
        qreal left;
        qreal width;
    };
    std::vector<Letter> letters;
    for (const auto &[x, name] : lines) {
        RichText text;
        append(text, QString(QLatin1Char(name)));
        const qreal width = fonts.width(text);
        letters.push_back({text, x - width / 2, width});
    }
    // Both sweeps compare neighbours only, so they need this order; the result keeps it, not that
    // of `lines`.
    std::sort(letters.begin(), letters.end(),
              [](const Letter &a, const Letter &b) { return a.left < b.left; });
    // Two letters 10 wide, both centred on 100, start at 95; the second moves to 105 + LabelGap.
    qreal edge = Pad;
    for (Letter &letter : letters) {
        letter.left = std::max(letter.left, edge);
        edge = letter.left + letter.width + LabelGap;
    }
    // Running last, this sweep lets the right margin win over the left when the letters cannot all
    // fit.
    edge = pageWidth - Pad;
    for (std::size_t i = letters.size(); i-- > 0;) {
        letters[i].left = std::min(letters[i].left, edge - letters[i].width);
        edge = letters[i].left - LabelGap;
    }
    const qreal baseline = plot.top() - LabelGap - fonts.descent();
    std::vector<PlacedText> placed;
    placed.reserve(letters.size());
    for (const Letter &letter : letters)
        placed.push_back({letter.text, QPointF(letter.left, baseline)});
    return placed;
}

} // namespace ReportRenderer
