#pragma once

#include <cstdint>

// A colour as the window stores it: 0x00BBGGRR, red in the low byte.
using ColorWord = std::uint32_t;

constexpr ColorWord RGB(int red, int green, int blue)
{
    const auto byte = [](int v) {
        return static_cast<ColorWord>(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

constexpr int redOf(ColorWord c)
{
    return static_cast<int>(c & 0xFFu);
}
constexpr int greenOf(ColorWord c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int blueOf(ColorWord c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}
