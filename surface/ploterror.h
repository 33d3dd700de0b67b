#pragma once

#include <stdexcept>
#include <string>

// The one failure the plotting code raises. Its message is written for the
// person at the window: it says what went wrong in their terms and, where it
// can, which field caused it.
class PlotError : public std::runtime_error
{
public:
    explicit PlotError(const std::string &message) : std::runtime_error(message) {}
};
