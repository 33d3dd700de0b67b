#pragma once

#include "wavesource.h"

#include <exception>
#include <string>
#include <vector>

// Why PlotWaves could not draw, and which of the window's fields it concerns.
// The words for the person at the window are the window's to choose.
class PlotError : public std::exception
{
public:
    enum class Reason
    {
        NumberOutOfRange,      // a field's number is beyond the range of doubles
        PhaseOverflow,         // the phase difference times pi is beyond it
        ExtentZero,            // the amplitudes give the plot no height
        ExtentTooSmall,        // a height too small to spread over the plot area
        ExtentTooLarge,        // a height beyond the range of doubles
        AngleNotFinite,        // a wave's angle overflows along the curve
        PointBeyondSingleRange // a point of a curve cannot be held in single precision
    };

    // `excerpt` is the start of the typed number, where there is one.
    PlotError(Reason reason, std::vector<WaveSource::Field> fields, std::string excerpt = {});

    Reason reason() const { return m_reason; }
    // In the order the window lists them; two amplitudes for the sum.
    const std::vector<WaveSource::Field> &fields() const { return m_fields; }
    const std::string &excerpt() const { return m_excerpt; }

    // A short description for logs and test output, not for the window.
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Reason m_reason;
    std::vector<WaveSource::Field> m_fields;
    std::string m_excerpt;
    std::string m_what;
};
