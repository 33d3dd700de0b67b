#pragma once

#include "picturelayers.h"
#include "timespan.h"

class DisplayList;
class QIODevice;

// The picture as CSV (RFC 4180, UTF-8, "\n" line ends), one table a file.
//
// The samples: a header "x,wave 1,wave 2,sum", then one row per sample. A
// series is a PSet followed by Lines in one colour (seriesOf), which the
// picture knows as wave 1, wave 2 or the sum. Row k holds the x of the k-th
// Line and each series' y at it, exactly as handed to the surface (single
// precision, the shortest text that reads back as the same value, a period
// as decimal point). A series that is not drawn has empty cells. When a plot
// was refused part way, the series drawn so far are written as they stand:
// the rows run as far as the longest one, and a series that stopped earlier
// (or the one that stopped) has empty cells from where it stopped.
//
// With the true curve or the envelope chosen, and a whole plot, the curves
// as drawn instead: a row for each of the plot area's 969 pixel columns,
// "t_start (s)" and "t_end (s)", the span of time it covers, then for the
// true curve each series' smallest and largest value over that span
// ("wave 1 min,wave 1 max,wave 2 min,wave 2 max,sum min,sum max"), and for
// the envelope the smallest and largest of its upper curve ("envelope min,
// envelope max"), each as the shortest text that reads back as the double
// computed; a series not plotted has empty cells.
namespace CsvWriter {

// Over a span, the true curve's rows are the span's pixel columns, and the
// samples' rows those whose time falls in it.
bool write(const DisplayList &list, QIODevice &device, const PictureLayers &layers = {},
           const TimeSpan &span = {});

} // namespace CsvWriter
