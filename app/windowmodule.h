#pragma once

struct Options;

// The window lives in a module of its own, loaded only to open it, so that
// an export or --play never loads Qt Widgets: the library and its
// relocations were the largest part of an export's start.
namespace WindowModule {

// The module's one entry point, a function of this type: starts the
// application on the command line's arguments, opens the window as the
// options preset it and returns the exit status when it closes.
using Entry = int (*)(int &argc, char **argv, const Options &options);
constexpr const char *EntryPoint = "waveOpenWindow";

// Loads the module beside the program and runs the window; on failure says
// why on standard error and returns 1.
int open(int &argc, char **argv, const Options &options);

} // namespace WindowModule
