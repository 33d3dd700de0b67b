/*
 * Turns the drawn series and the extra rows into legend entries, then breaks those entries into
 * lines inside a given area. legendEntries leaves each text in pieces with their commas already in
 * place; layLegend joins pieces with spaces and breaks a text only between them. One x and one
 * baseline run through the entries, and the baseline goes on into the note, so the note starts
 * below wherever the entries ended. Placed texts and samples are added to the caller's plan.
 */
#include "reportlegend.h"
#include "translation.h"

#include "displaylist.h"
#include "numbertext.h"
#include "plotseries.h"
#include "reportdesign.h"
#include "reportfonts.h"
#include "reportpens.h"

#include <array>
#include <optional>

namespace ReportRenderer {

std::vector<Entry> legendEntries(const DisplayList &picture, const std::vector<LegendRow> &rows)
{
    // Indexed by the enum's value, so the three series must have the values 0 to 2. The fixed
    // tests below give the order wave 1, wave 2, sum whatever order the picture holds them in, and
    // a series held twice still gets one entry.
    std::array<bool, 3> drawn{};
    for (const PlotSeries &s : seriesOf(picture))
        if (s.series)
            drawn[std::size_t(*s.series)] = true;
    const auto &values = picture.values();
    const auto piece = [](const QString &before, std::optional<double> value,
                          const QString &after) {
        RichText text;
        append(text, before);
        if (value)
            append(text, NumberTexts::compact(*value));
        if (!after.isEmpty())
            append(text, after);
        return text;
    };
    // Without values the name stands alone, and the zeros the callers pass in their place are not
    // read.
    const auto wave = [&](const QString &name, double frequency, double amplitude) {
        if (!values)
            return std::vector<RichText>{piece(name, std::nullopt, {})};
        return std::vector<RichText>{
            piece(name + QStringLiteral(": "), frequency,
                  //: After a wave's frequency in the legend: "wave 1: 2 Hz, amplitude 1".
                  Translation::translate("ReportFigure", " Hz,")),
            //: Before a wave's amplitude in the legend, the number following.
            piece(Translation::translate("ReportFigure", "amplitude "), amplitude, {})};
    };
    std::vector<Entry> entries;
    if (drawn[0])
        entries.push_back({seriesPen(Series::Wave1, 1.0),
                           wave(Translation::translate("ReportFigure", "wave 1"),
                                values ? values->frequency1 : 0, values ? values->amplitude1 : 0)});
    if (drawn[1]) {
        Entry entry{seriesPen(Series::Wave2, 1.0),
                    wave(Translation::translate("ReportFigure", "wave 2"),
                         values ? values->frequency2 : 0, values ? values->amplitude2 : 0)};
        // The amplitude was the last piece until now, so it gets its comma here, before the phase
        // follows. A phase of 0 is written without the π.
        if (values) {
            append(entry.pieces.back(), QStringLiteral(","));
            entry.pieces.push_back(
                //: Before wave 2's phase difference in the legend: "phase 0.5 π".
                piece(Translation::translate("ReportFigure", "phase "), values->phase,
                      values->phase != 0.0 ? QStringLiteral(" \u03C0") : QString()));
        }
        entries.push_back(entry);
    }
    if (drawn[2])
        entries.push_back(
            {seriesPen(Series::Sum, 1.0),
             {piece(Translation::translate("ReportFigure", "sum"), std::nullopt, {})}});
    for (const LegendRow &row : rows) {
        const bool markers = row.sample == LegendRow::Sample::Markers;
        Entry entry{markers ? markerPen(1.0) : envelopePen(1.0), {}, markers};
        for (qsizetype i = 0; i < row.pieces.size(); ++i)
            entry.pieces.push_back(
                piece(row.pieces[i] + (i + 1 < row.pieces.size() ? QStringLiteral(",") : QString()),
                      std::nullopt, {}));
        // A row without pieces is dropped, so that no sample stands without a text.
        if (!entry.pieces.empty())
            entries.push_back(entry);
    }
    return entries;
}

qreal layLegend(const std::vector<Entry> &entries, const std::vector<RichText> &note,
                const QRectF &area, const Fonts &fonts, LegendPlan &plan)
{
    if (entries.empty() && note.empty())
        return area.top();
    const qreal lineStep = fonts.lineHeight() * 1.2;
    const qreal indent = SampleLength + SampleGap;
    qreal x = area.left();
    qreal baseline = area.top() + fonts.numberHeight() - fonts.descent();
    for (const Entry &entry : entries) {
        const RichText whole = joined(entry.pieces, 0, entry.pieces.size());
        const qreal width = indent + fonts.width(whole);
        // An entry already at the left edge is not moved down, however wide it is, since that
        // would only leave an empty line. With an area from 0 to 500, an entry 250 wide at x = 300
        // would end at 550 and so wraps.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            baseline += lineStep;
        }
        const qreal middle = baseline - fonts.lineHeight() * 0.3;
        const qreal half = fonts.lineHeight() * 0.4;
        plan.samples.push_back({entry.upright ? QLineF(x + SampleLength / 2, middle - half,
                                                       x + SampleLength / 2, middle + half)
                                              : QLineF(x, middle, x + SampleLength, middle),
                                entry.pen});
        if (x + width <= area.right()) {
            plan.texts.push_back({whole, QPointF(x + indent, baseline)});
            x += width + EntryGap;
            continue;
        }
        // Each line takes its first piece without measuring it, so the loop moves on even where a
        // single piece is wider than the area. Of three pieces where only the first two fit
        // together, the lines hold pieces 0 to 1, then piece 2.
        for (std::size_t from = 0; from < entry.pieces.size();) {
            std::size_t to = from + 1;
            while (to < entry.pieces.size() &&
                   x + indent + fonts.width(joined(entry.pieces, from, to + 1)) <= area.right())
                ++to;
            if (from > 0)
                baseline += lineStep;
            plan.texts.push_back({joined(entry.pieces, from, to), QPointF(x + indent, baseline)});
            from = to;
        }
        // The next entry begins a line.
        x = area.right();
    }
    for (std::size_t from = 0; from < note.size();) {
        std::size_t to = from + 1;
        while (to < note.size() &&
               area.left() + fonts.width(joined(note, from, to + 1)) <= area.right())
            ++to;
        // A note without entries above it uses the first baseline; otherwise its first line must
        // step down, clear of the last entry.
        if (from > 0 || !entries.empty())
            baseline += lineStep;
        plan.texts.push_back({joined(note, from, to), QPointF(area.left(), baseline)});
        from = to;
    }
    return baseline + fonts.descent();
}

} // namespace ReportRenderer
