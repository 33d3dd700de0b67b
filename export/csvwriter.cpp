/*
 * Builds one CSV table in memory and hands it to the device in a single write. With the true curve
 * or the envelope chosen, the table holds ranges per pixel column; otherwise, or when trueCurvesOf
 * gives nothing, it holds the samples regrouped from the display list. A zoomed span changes which
 * columns the first table has, but only filters the rows of the second.
 */
#include "csvwriter.h"

#include "displaylist.h"
#include "module1.h"
#include "plotseries.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The columns after x, in order, one to each series.
constexpr std::size_t SeriesColumns = 3;

template <typename Number> void appendNumber(std::string &out, Number value)
{
    // The longest shortest-form double takes 24 characters, so 32 always suffice. A float is
    // formatted as a float: 0.1f gives "0.1", not the digits of its double.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// The true curve's and the envelope's table: a row per pixel column, its
// span of time and each series' range over it.
bool writeColumns(const TrueCurve::Curves &curves, const TrueCurve::Columns &columns,
                  const PictureLayers &layers, QIODevice &device)
{
    // Borrowed from curves, and in the order of the header's pairs, since the rows are written by
    // walking this list.
    std::vector<const std::vector<TrueCurve::Range> *> series;
    std::string out = "t_start (s),t_end (s)";
    if (layers.trueCurve) {
        out.append(",wave 1 min,wave 1 max,wave 2 min,wave 2 max,sum min,sum max");
        series = {&curves.wave1, &curves.wave2, &curves.sum};
    }
    if (layers.envelope) {
        out.append(",envelope min,envelope max");
        series.push_back(&curves.envelope);
    }
    out.push_back('\n');
    // Only an estimate: 969 columns and four series reserve 969 * 24 * 5 = 116280 bytes, and the
    // string still grows if that is short.
    out.reserve(out.size() + std::size_t(columns.count) * 24 * (1 + series.size()));
    for (int column = 0; column < columns.count; ++column) {
        appendNumber(out, columns.from(column));
        out.push_back(',');
        appendNumber(out, columns.to(column));
        const auto row = std::size_t(column);
        for (const auto *ranges : series) {
            out.push_back(',');
            // The commas are written either way, so a series without ranges leaves two empty cells
            // and later ones keep their columns.
            if (row < ranges->size())
                appendNumber(out, (*ranges)[row].low);
            out.push_back(',');
            if (row < ranges->size())
                appendNumber(out, (*ranges)[row].high);
        }
        out.push_back('\n');
    }
    return device.write(out.data(), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

} // namespace

namespace CsvWriter {

bool write(const DisplayList &list, QIODevice &device, const PictureLayers &layers,
           const TimeSpan &span)
{
    const bool zoomed = zoomedTo(list, span);
    if (layers.trueCurve || layers.envelope) {
        const QSizeF size = list.scale().pixels();
        // The ratio of 1.0 here and in across() must agree, as row k of the curves is paired with
        // column k's times.
        if (const auto curves = trueCurvesOf(list, size, 1.0, layers, span))
            return writeColumns(
                *curves,
                zoomed ? TrueCurve::Columns::across(span.start(), span.end(), size.width(), 1.0)
                       : TrueCurve::Columns::across(Module1::LastX, size.width(), 1.0),
                layers, device);
    }
    // Each column's series; one drawn again replaces the first.
    std::array<std::vector<PlotSeries::Point>, SeriesColumns> columns;
    for (PlotSeries &series : seriesOf(list))
        if (series.series)
            columns[std::size_t(*series.series)] = std::move(series.points);

    std::size_t rows = 0;
    for (const auto &c : columns)
        rows = std::max(rows, c.size());
    std::string out = "x,wave 1,wave 2,sum\n";
    out.reserve(out.size() + rows * 48);
    for (std::size_t row = 0; row < rows; ++row) {
        // Always finds a series, because row is below the longest length. With lengths 0, 5 and 3,
        // row 4 takes its x from the second.
        const auto *const first = std::find_if(columns.begin(), columns.end(),
                                               [row](const auto &c) { return row < c.size(); });
        const float x = (*first)[row].x;
        // Both ends of the span are included, and the negated test also drops a NaN x.
        if (zoomed && !(x >= span.start() && x <= span.end()))
            continue;
        appendNumber(out, x);
        for (const auto &c : columns) {
            out.push_back(',');
            if (row < c.size())
                appendNumber(out, c[row].y);
        }
        out.push_back('\n');
    }
    return device.write(out.data(), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

} // namespace CsvWriter
