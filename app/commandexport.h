#pragma once

struct Options;

// The export the command line asks for: PlotWaves with the options' values
// on a surface the size of the plot area, then the picture written by the
// same writer the window's Save uses. No window, no display.
//
// A wave plotted at 10 Hz or more, which the samples cannot show, is told of
// on standard error, a line for each, unless the true curve is drawn; the
// status is the same either way.
//
// Returns the exit status: 0 when written; 1 when the plot is refused (the
// window's message goes to standard error and nothing is written) or the
// file cannot be written (the reason goes to standard error), a PNG to a
// terminal included.
int exportFromCommandLine(const Options &options);
