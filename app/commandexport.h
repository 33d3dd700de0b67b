#pragma once

struct Options;

// The export the command line asks for: PlotWaves with the options' values
// on a surface the size of the plot area, then the picture written by the
// same writer the window's Save uses. No window, no display.
//
// A wave plotted at 10 Hz or more, which the samples cannot show, is told of
// on standard error, a line for each, unless the true curve is drawn; the
// status is the same either way.
// For a WAV, a note on standard error says how the sound was moved into
// hearing or why it is silent.
//
// Returns the exit status: 0 when written; 1 when the plot is refused (the
// window's message goes to standard error and nothing is written), when
// there is no sound to write (the reason goes to standard error) or the
// file cannot be written (the reason goes to standard error), a PNG or a
// WAV to a terminal included.
int exportFromCommandLine(const Options &options);
