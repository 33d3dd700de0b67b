#pragma once

class DisplayList;
class QIODevice;

// The samples the picture shows, as CSV (RFC 4180, UTF-8, "\n" line ends):
// a header "x,wave 1,wave 2,sum", then one row per sample.
//
// A series is a PSet followed by Lines in one colour (seriesOf): red is
// wave 1, green wave 2, white the sum. Row k holds the x of the k-th Line and each
// series' y at it, exactly as handed to the surface (single precision, the
// shortest text that reads back as the same value, a period as decimal
// point). A series that is not drawn has empty cells. When a plot was
// refused part way, the series drawn so far are written as they stand: the
// rows run as far as the longest one, and a series that stopped earlier
// (or the one that stopped) has empty cells from where it stopped.
namespace CsvWriter {

bool write(const DisplayList &list, QIODevice &device);

} // namespace CsvWriter
