#pragma once

// The curves a plot draws, in the order it draws them.
enum class Series
{
    Wave1,
    Wave2,
    Sum
};
