#pragma once

#include "wavesource.h"

#include <array>
#include <cstddef>
#include <string>

// A fixed set of the seven values, with the window's defaults.
class WaveSettings : public WaveSource
{
public:
    // Text1 .. Text5: frequency 1, amplitude 1, frequency 2, amplitude 2, phase.
    std::array<std::string, 5> texts{"1", "1", "1", "1", "0.5"};
    std::array<int, 2> values{1, 1};

    std::string text(Field field) const override { return texts[static_cast<std::size_t>(field)]; }
    int value(Switch which) const override { return values[static_cast<std::size_t>(which)]; }
};
