#pragma once

#include "ploterror.h"
#include "plotvalues.h"

#include <QString>
#include <QStringList>

#include <vector>

struct Marker;

// The sentence the window shows for a failed Plot: what went wrong, in the
// user's terms, and which field to change.
QString plotMessage(const PlotError &error);

// What a field is called in those sentences ("amplitude of wave 1").
QString fieldName(WaveSource::Field field);

// Where the sampling sentences send the reader for the true curve: the
// window's View menu, or the command line's --true-curve.
enum class SamplingRemedy
{
    Menu,
    Option
};

// For each wave plotted at 10 Hz or faster (either sign), the sentence that
// says its samples cannot show it, its frequency as read (in double
// precision) written with the readout's digits and notation: "Wave 1 (21 Hz)
// is faster than the 20 samples a second can show; View ▸ True curve shows
// it as it is." None below 10 Hz.
QStringList samplingWarnings(const PlotValues &values,
                             SamplingRemedy remedy = SamplingRemedy::Menu);
// The same in one sentence, short enough for the status bar: a wave's own,
// or for both "Waves 1 (21 Hz) and 2 (22 Hz) are faster than the 20 samples
// a second can show; View ▸ True curve shows them as they are." Empty when
// nothing needs saying.
QString samplingNotice(const PlotValues &values);

// What the markers read, a part each: every marker's time ("A: 0.5 s") and,
// with two, the time between them, whichever comes first, and its inverse
// ("Δt: 0.5 s", "1/Δt: 2 Hz"). The status bar and the report's legend both
// show them.
//
// `columnSeconds` is the time one pixel column of the plot area spans, which
// is as closely as a marker can be put: the numbers have the digits it
// resolves, one place past its first significant digit (0.875 s, not
// 0.8750001 s, on 10 s over 969 columns), and 1/Δt those its uncertainty
// leaves, no trailing zeros. Where it is 0 (not known), the numbers are
// written as the readout writes them.
QStringList markerTexts(const std::vector<Marker> &markers, double columnSeconds = 0.0);

// For each field whose number was followed at once by a comma and a digit,
// as a decimal comma would be, the sentence that says where its reading
// stopped: "Frequency of wave 1: “1,5” was read as 1; the decimal point is a
// period". Empty when no field reads so.
QString commaNotice(const WaveSource &source);
