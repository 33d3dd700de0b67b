#pragma once

#include "wavesource.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

// A fixed set of the seven values, with the window's defaults.
class WaveSettings : public WaveSource
{
public:
    // Text1 .. Text5: frequency 1, amplitude 1, frequency 2, amplitude 2, phase.
    std::array<std::string, 5> texts{"1", "1", "1", "1", "0.5"};
    std::array<int, 2> values{1, 1};

    // The fields' texts in the order Text1 .. Text5, then the two switches.
    static WaveSettings of(std::string f1, std::string a1, std::string f2, std::string a2,
                           std::string phase, int on1, int on2)
    {
        WaveSettings s;
        s.texts = {std::move(f1), std::move(a1), std::move(f2), std::move(a2), std::move(phase)};
        s.values = {on1, on2};
        return s;
    }

    std::string text(Field field) const override { return texts[static_cast<std::size_t>(field)]; }
    int value(Switch which) const override { return values[static_cast<std::size_t>(which)]; }
};
