#include "csvwriter.h"

#include "displaylist.h"
#include "module1.h"
#include "plotseries.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The columns after x, in order, one to each series.
constexpr std::size_t SeriesColumns = 3;

template <typename Number> void appendNumber(std::string &out, Number value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// The true curve's and the envelope's columns, as the header and one row at
// a time; nothing when neither is chosen or the picture is no whole plot.
class LayerColumns
{
public:
    LayerColumns(const DisplayList &list, const PictureLayers &layers) : m_layers(layers)
    {
        if (!layers.trueCurve && !layers.envelope)
            return;
        const QSizeF size = list.scale().pixels();
        m_curves = trueCurvesOf(list, size, 1.0, layers);
        m_columns = TrueCurve::Columns::across(Module1::LastX, size.width(), 1.0);
    }

    std::size_t rows() const { return m_curves ? std::size_t(m_columns.count) : 0; }

    void appendHeader(std::string &out) const
    {
        if (!m_curves)
            return;
        out.append(",t");
        if (m_layers.trueCurve)
            out.append(",wave 1 min,wave 1 max,wave 2 min,wave 2 max,sum min,sum max");
        if (m_layers.envelope)
            out.append(",envelope min,envelope max");
    }

    void appendRow(std::string &out, std::size_t row) const
    {
        if (!m_curves)
            return;
        out.push_back(',');
        if (row >= rows()) {
            out.append(m_layers.trueCurve ? ",,,,,," : "").append(m_layers.envelope ? ",," : "");
            return;
        }
        appendNumber(out, m_columns.from(int(row)));
        const auto cells = [&](const std::vector<TrueCurve::Range> &ranges) {
            out.push_back(',');
            if (row < ranges.size())
                appendNumber(out, ranges[row].low);
            out.push_back(',');
            if (row < ranges.size())
                appendNumber(out, ranges[row].high);
        };
        if (m_layers.trueCurve) {
            cells(m_curves->wave1);
            cells(m_curves->wave2);
            cells(m_curves->sum);
        }
        if (m_layers.envelope)
            cells(m_curves->envelope);
    }

private:
    PictureLayers m_layers;
    std::optional<TrueCurve::Curves> m_curves;
    TrueCurve::Columns m_columns;
};

} // namespace

namespace CsvWriter {

bool write(const DisplayList &list, QIODevice &device, const PictureLayers &layers)
{
    const LayerColumns layerColumns(list, layers);
    // Each column's series; one drawn again replaces the first.
    std::array<std::vector<PlotSeries::Point>, SeriesColumns> columns;
    for (PlotSeries &series : seriesOf(list))
        if (series.series)
            columns[std::size_t(*series.series)] = std::move(series.points);

    std::size_t rows = layerColumns.rows();
    for (const auto &c : columns)
        rows = std::max(rows, c.size());
    std::string out = "x,wave 1,wave 2,sum";
    layerColumns.appendHeader(out);
    out.push_back('\n');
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
        layerColumns.appendRow(out, row);
        out.push_back('\n');
    }
    return device.write(out.data(), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

} // namespace CsvWriter
