#include "module1.h"

#include "lenientnumber.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "wavesource.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Module1 {

namespace {

using Field = WaveSource::Field;
using Reason = PlotError::Reason;

constexpr double Margin = 0.1;

// As drawSeries steps, so that SeriesLines tells a whole series.
constexpr int samplesPerSeries()
{
    int n = 0;
    for (double x = 0.0; x <= LastX; x = x + Step)
        ++n;
    return n;
}
static_assert(samplesPerSeries() == SeriesLines);

struct Wave
{
    double amplitude;
    double frequency;
    std::optional<double> phase; // wave 2 only: it is added even when 0
    Field frequencyField;
};

// One sample of a wave: a × cos((6.283185 × f) × x + φ), in that order.
double sample(const Wave &wave, double x)
{
    double angle = (AngularFactor * wave.frequency) * x;
    if (wave.phase)
        angle = angle + *wave.phase;
    if (!std::isfinite(angle))
        throw PlotError(Reason::AngleNotFinite, {wave.frequencyField});
    return wave.amplitude * std::cos(angle);
}

// One series: the pen placed at the origin, then a line to each sample. x
// accumulates in double precision, so the last sample is at
// 9.950000000000006 and no series reaches x = 10; it stays within 0 to 10,
// so only y can leave the single range.
template <typename Curve>
void drawSeries(PlotSurface &surface, ColorWord colour, const std::vector<Field> &amplitudes,
                Curve y)
{
    surface.PSet(0.0f, 0.0f);
    for (double x = 0.0; x <= LastX; x = x + Step) {
        const double value = y(x);
        if (!(std::fabs(value) <= FLT_MAX))
            throw PlotError(Reason::PointBeyondSingleRange, amplitudes);
        surface.Line(static_cast<float>(x), static_cast<float>(value), colour);
    }
}

Reason extentReason(ScaleMap::Fit fit)
{
    switch (fit) {
    case ScaleMap::Fit::Zero:
        return Reason::ExtentZero;
    case ScaleMap::Fit::TooSmall:
        return Reason::ExtentTooSmall;
    case ScaleMap::Fit::TooLarge:
    case ScaleMap::Fit::Usable:
        break;
    }
    return Reason::ExtentTooLarge;
}

} // namespace

void PlotWaves(const WaveSource &source, PlotSurface &surface)
{
    using Switch = WaveSource::Switch;

    const double A1 = readNumber(source.text(Field::Text2), Field::Text2);
    const double f1 = readNumber(source.text(Field::Text1), Field::Text1);
    const double A2 = readNumber(source.text(Field::Text4), Field::Text4);
    const double f2 = readNumber(source.text(Field::Text3), Field::Text3);
    const double P = readNumber(source.text(Field::Text5), Field::Text5);
    const double phi = P * PhaseUnit;
    if (!std::isfinite(phi))
        throw PlotError(Reason::PhaseOverflow, {Field::Text5});

    const int on1 = source.value(Switch::Check1);
    const int on2 = source.value(Switch::Check2);
    const auto n = static_cast<std::int16_t>(on1 + on2);
    if (n == 0)
        return;

    // The amplitudes the extent comes from: the last rule that applies wins.
    double M = 0.0;
    std::vector<Field> extentFields{Field::Text2, Field::Text4};
    if (on1 == 1) {
        M = A1 + A1 * Margin;
        extentFields = {Field::Text2};
    }
    if (on2 == 1) {
        M = A2 + A2 * Margin;
        extentFields = {Field::Text4};
    }
    if (n == 2) {
        M = A1 + A2;
        extentFields = {Field::Text2, Field::Text4};
    }
    const ScaleMap::Fit fit = ScaleMap::fit(0, M, 10, -M, surface.logicalSize());
    if (fit != ScaleMap::Fit::Usable)
        throw PlotError(extentReason(fit), extentFields);

    surface.Scale(0, M, 10, -M);
    surface.Cls();
    surface.setPlotValues({A1, f1, A2, f2, P, on1 == 1, on2 == 1});
    surface.DrawWidth(1);

    const Wave wave1{A1, f1, std::nullopt, Field::Text1};
    const Wave wave2{A2, f2, phi, Field::Text3};
    if (on1 == 1)
        drawSeries(surface, Wave1Colour, {Field::Text2},
                   [&](double x) { return sample(wave1, x); });
    if (on2 == 1)
        drawSeries(surface, Wave2Colour, {Field::Text4},
                   [&](double x) { return sample(wave2, x); });
    if (n != 2)
        return;

    // The sum computes its own y1 and y2 rather than reusing the series'.
    surface.DrawWidth(SumDrawWidth);
    drawSeries(surface, SumColour, {Field::Text2, Field::Text4}, [&](double x) {
        const double y1 = sample(wave1, x);
        const double y2 = sample(wave2, x);
        return y1 + y2;
    });
}

} // namespace Module1
