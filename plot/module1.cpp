#include "module1.h"

#include "lenientnumber.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "wavesource.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace Module1 {

namespace {

// These are the program's own constants, not approximations to be improved:
// the curves must come out exactly as they always have.
constexpr double PhaseUnit = 3.1415926;
constexpr double AngularFactor = 6.283185;
constexpr double Margin = 0.1;
constexpr double Step = 0.05;
constexpr double LastX = 10.0;

constexpr ColorWord Red = RGB(255, 0, 0);
constexpr ColorWord Green = RGB(0, 255, 0);
constexpr ColorWord White = RGB(255, 255, 255);

// Every coordinate reaches the surface rounded to single precision; one the
// single type cannot hold is refused rather than becoming an infinity.
float single(double value, const char *tooLarge)
{
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        throw PlotError(tooLarge);
    return static_cast<float>(value);
}

// One sample of a wave: a × cos((6.283185 × f) × x + φ), in that order.
double sample(double amplitude, double frequency, double x, double phase, bool shifted,
              const char *frequencyTooLarge)
{
    double angle = (AngularFactor * frequency) * x;
    if (shifted)
        angle = angle + phase;
    if (!std::isfinite(angle))
        throw PlotError(frequencyTooLarge);
    return amplitude * std::cos(angle);
}

const char *const Frequency1TooLarge =
    "The frequency of wave 1 is too large: the wave cannot be computed. Enter a smaller "
    "frequency.";
const char *const Frequency2TooLarge =
    "The frequency of wave 2 is too large: the wave cannot be computed. Enter a smaller "
    "frequency.";
const char *const Amplitude1TooLarge =
    "The amplitude of wave 1 is too large to draw. Enter a smaller amplitude.";
const char *const Amplitude2TooLarge =
    "The amplitude of wave 2 is too large to draw. Enter a smaller amplitude.";
const char *const SumTooLarge =
    "The sum of the two waves is too large to draw. Enter smaller amplitudes.";

void checkExtent(double extent, int on1, int on2)
{
    if (extent == 0.0) {
        if (on1 == 1 && on2 == 1)
            throw PlotError("The amplitudes of wave 1 and wave 2 add up to 0, so the plot would "
                            "have no height. Enter amplitudes whose sum is not 0.");
        throw PlotError(std::string("The amplitude of wave ") + (on2 == 1 ? "2" : "1") +
                        " is 0, so the plot would have no height. Enter an amplitude other "
                        "than 0.");
    }
    if (!std::isfinite(extent))
        throw PlotError(on1 == 1 && on2 == 1
                            ? "The amplitudes of wave 1 and wave 2 together are too large to "
                              "plot. Enter smaller amplitudes."
                            : (on2 == 1 ? Amplitude2TooLarge : Amplitude1TooLarge));
}

} // namespace

void PlotWaves(const WaveSource &source, PlotSurface &surface)
{
    using Field = WaveSource::Field;
    using Switch = WaveSource::Switch;

    const double A1 = readNumber(source.text(Field::Text2), "amplitude of wave 1");
    const double f1 = readNumber(source.text(Field::Text1), "frequency of wave 1");
    const double A2 = readNumber(source.text(Field::Text4), "amplitude of wave 2");
    const double f2 = readNumber(source.text(Field::Text3), "frequency of wave 2");
    const double P = readNumber(source.text(Field::Text5), "phase difference");
    const double phi = P * PhaseUnit;
    if (!std::isfinite(phi))
        throw PlotError("The phase difference is too large: multiplied by pi it is beyond the "
                        "range of numbers this program can work with.");

    const int on1 = source.value(Switch::Check1);
    const int on2 = source.value(Switch::Check2);
    const auto n = static_cast<std::int16_t>(on1 + on2);
    if (n == 0)
        return;

    double M = 0.0;
    if (on1 == 1)
        M = A1 + A1 * Margin;
    if (on2 == 1)
        M = A2 + A2 * Margin;
    if (n == 2)
        M = A1 + A2;
    checkExtent(M, on1, on2);

    surface.Scale(0, M, 10, -M);
    surface.Cls();
    surface.DrawWidth(1);

    // x accumulates in double precision, so the last sample is at
    // 9.950000000000006 and no series reaches x = 10.
    if (on1 == 1) {
        surface.PSet(0.0f, 0.0f);
        for (double x = 0.0; x <= LastX; x = x + Step) {
            const double y1 = sample(A1, f1, x, 0.0, false, Frequency1TooLarge);
            surface.Line(single(x, Amplitude1TooLarge), single(y1, Amplitude1TooLarge), Red);
        }
    }

    if (on2 == 1) {
        surface.PSet(0.0f, 0.0f);
        for (double x = 0.0; x <= LastX; x = x + Step) {
            const double y2 = sample(A2, f2, x, phi, true, Frequency2TooLarge);
            surface.Line(single(x, Amplitude2TooLarge), single(y2, Amplitude2TooLarge), Green);
        }
    }

    if (n != 2)
        return;

    surface.DrawWidth(2);
    surface.PSet(0.0f, 0.0f);
    for (double x = 0.0; x <= LastX; x = x + Step) {
        const double y1 = sample(A1, f1, x, 0.0, false, Frequency1TooLarge);
        const double y2 = sample(A2, f2, x, phi, true, Frequency2TooLarge);
        const double s = y1 + y2;
        if (!std::isfinite(s))
            throw PlotError(SumTooLarge);
        surface.Line(single(x, SumTooLarge), single(s, SumTooLarge), White);
    }
}

} // namespace Module1
