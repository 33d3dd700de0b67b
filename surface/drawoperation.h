#pragma once

#include "colorword.h"

// One accepted drawing operation with its exact arguments, as a surface
// received it: coordinates single precision for PSet and Line, double for
// Scale.
struct DrawOperation
{
    enum class Kind
    {
        Scale,
        Cls,
        DrawWidth,
        PSet,
        Line
    };

    Kind kind = Kind::Cls;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0; // Scale
    int width = 0;                                 // DrawWidth
    float x = 0.0f, y = 0.0f;                      // PSet, Line
    ColorWord colour = 0;                          // Line

    bool operator==(const DrawOperation &) const = default;
};
