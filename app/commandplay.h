#pragma once

struct Options;

// --play: PlotWaves with the options' values, then the sound Play would play
// sent to the sound server, with no window; it needs a QCoreApplication,
// whose event loop it runs until the sound has ended.
//
// Returns the exit status: 0 when the whole sound was played; 1 when the
// plot is refused, there is nothing to play, or the sound cannot be played
// or stops early (the reason goes to standard error).
int playFromCommandLine(const Options &options);
