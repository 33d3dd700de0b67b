#include "csvwriter.h"

#include "displaylist.h"

#include <QIODevice>

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = DrawOperation::Kind;

constexpr std::array<ColorWord, 3> SeriesColours{RGB(255, 0, 0), RGB(0, 255, 0),
                                                 RGB(255, 255, 255)};

struct Sample
{
    float x;
    float y;
};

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
    std::array<std::vector<Sample>, SeriesColours.size()> series;
    // The series the Lines since the last PSet belong to, known from the
    // first one's colour.
    std::optional<std::size_t> current;
    bool started = false;
    for (const DrawOperation &op : list.operations()) {
        if (op.kind == Kind::PSet) {
            current.reset();
            started = true;
        } else if (op.kind == Kind::Line && started) {
            if (!current) {
                for (std::size_t i = 0; i < SeriesColours.size(); ++i)
                    if (SeriesColours[i] == op.colour)
                        current = i;
                if (!current) {
                    started = false; // not one of the three series
                    continue;
                }
                series[*current].clear(); // a series drawn again replaces the first
            }
            if (op.colour == SeriesColours[*current])
                series[*current].push_back({op.x, op.y});
        }
    }

    std::size_t rows = 0;
    for (const auto &s : series)
        rows = std::max(rows, s.size());
    std::string out = "x,wave 1,wave 2,sum\n";
    out.reserve(out.size() + rows * 48);
    for (std::size_t row = 0; row < rows; ++row) {
        for (const auto &s : series) {
            if (row < s.size()) {
                appendNumber(out, s[row].x);
                break;
            }
        }
        for (const auto &s : series) {
            out.push_back(',');
            if (row < s.size())
                appendNumber(out, s[row].y);
        }
        out.push_back('\n');
    }
    return device.write(out.data(), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

} // namespace CsvWriter
