#pragma once

#include <string>

// Where PlotWaves reads its seven values from: the five fields' texts and the
// two switch states (1 selected, 0 not), read at the moment it asks.
class WaveSource
{
public:
    enum class Field
    {
        Text1,
        Text2,
        Text3,
        Text4,
        Text5
    };
    enum class Switch
    {
        Check1,
        Check2
    };

    virtual ~WaveSource() = default;

    virtual std::string text(Field field) const = 0;
    virtual int value(Switch which) const = 0;
};
