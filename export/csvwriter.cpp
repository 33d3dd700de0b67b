#include "csvwriter.h"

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

// The columns after x, in order.
constexpr std::array<ColorWord, 3> ColumnColours{Module1::Wave1Colour, Module1::Wave2Colour,
                                                 Module1::SumColour};

void appendNumber(std::string &out, float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace

namespace CsvWriter {

bool write(const DisplayList &list, QIODevice &device)
{
    // Each column's series; one drawn again replaces the first.
    std::array<std::vector<PlotSeries::Point>, ColumnColours.size()> columns;
    for (PlotSeries &series : seriesOf(list)) {
        const auto *column = std::find(ColumnColours.begin(), ColumnColours.end(), series.colour);
        if (column != ColumnColours.end())
            columns[std::size_t(column - ColumnColours.begin())] = std::move(series.points);
    }

    std::size_t rows = 0;
    for (const auto &c : columns)
        rows = std::max(rows, c.size());
    std::string out = "x,wave 1,wave 2,sum\n";
    out.reserve(out.size() + rows * 48);
    for (std::size_t row = 0; row < rows; ++row) {
        for (const auto &c : columns) {
            if (row < c.size()) {
                appendNumber(out, c[row].x);
                break;
            }
        }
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
