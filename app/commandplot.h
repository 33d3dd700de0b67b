#pragma once

class PlotSurface;
class QString;
struct Options;

// PlotWaves with the options' values, as the export and --play share it.
// False when the plot is refused: the window's message then goes to
// standard error.
bool plotFromCommandLine(const Options &options, PlotSurface &surface);

// A message on standard error, on a line of its own.
void printError(const QString &message);
