#include "sound.h"

#include "plotconstants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// What is heard is what is drawn.
using PlotConstants::AngularFactor;
using PlotConstants::PhaseUnit;

struct Wave
{
    double amplitude;
    double frequency;
    double phase;
};

// cos is even, so a negative frequency sounds as its size with the phase
// turned round; folded first, f1 = -f2 stays one tone with no beat.
Wave folded(double amplitude, double frequency, double phase)
{
    if (frequency < 0)
        return {amplitude, -frequency, -phase};
    return {amplitude, frequency, phase};
}

bool audible(double frequency)
{
    return frequency >= Sound::LowestAudible && frequency <= Sound::HighestAudible;
}

// The one offset added to every frequency: none when all are audible, 440 Hz
// up when that brings the lowest into the band and keeps the highest in it,
// otherwise the whole number of hertz nearest to 0 that brings all in (or
// the band's edge, when no whole number does). Moving all by the same
// amount keeps every difference, so the beats heard are the beats drawn.
double shiftFor(double lowest, double highest)
{
    if (audible(lowest) && audible(highest))
        return 0.0;
    const double least = Sound::LowestAudible - lowest;
    const double most = Sound::HighestAudible - highest;
    if (lowest < Sound::LowestAudible) {
        if (Sound::Raise <= most)
            return Sound::Raise;
        const double whole = std::ceil(least);
        return whole <= most ? whole : least;
    }
    const double whole = std::floor(most);
    return whole >= least ? whole : most;
}

double fade(int frame)
{
    const int fromEdge = std::min(frame, Sound::Frames - 1 - frame);
    if (fromEdge >= Sound::FadeFrames)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / Sound::FadeFrames);
}

} // namespace

Sound Sound::of(const PlotValues &values)
{
    const double phi = values.phase * PhaseUnit;
    std::vector<Wave> waves;
    if (values.wave1)
        waves.push_back(folded(values.amplitude1, values.frequency1, 0.0));
    if (values.wave2)
        waves.push_back(folded(values.amplitude2, values.frequency2, phi));

    Sound sound;
    if (waves.empty()) {
        sound.m_refusal = Refusal::NoWave;
        return sound;
    }
    const auto [low, high] =
        std::minmax_element(waves.begin(), waves.end(),
                            [](const Wave &a, const Wave &b) { return a.frequency < b.frequency; });
    sound.m_shift = shiftFor(low->frequency, high->frequency);
    for (Wave &wave : waves) {
        wave.frequency += sound.m_shift;
        // Beyond the band's width apart, or too large to move by whole
        // hertz, and nothing can be heard as drawn.
        if (!audible(wave.frequency)) {
            sound.m_refusal = Refusal::OutOfHearing;
            sound.m_frequencies.clear();
            return sound;
        }
        sound.m_frequencies.push_back(wave.frequency);
    }

    // Amplitudes relative to the largest, so that no sum can overflow
    // whatever was typed; the level is set below from their sum anyway.
    double largest = 0.0;
    for (const Wave &wave : waves)
        largest = std::max(largest, std::fabs(wave.amplitude));
    sound.m_samples.assign(Frames, 0);
    if (largest == 0.0) {
        sound.m_silence = Silence::ZeroAmplitude;
        return sound;
    }
    double reach = 0.0;
    for (Wave &wave : waves) {
        wave.amplitude /= largest;
        reach += std::fabs(wave.amplitude);
    }

    std::vector<double> y(Frames);
    double peak = 0.0;
    for (int n = 0; n < Frames; ++n) {
        const double t = n / double(SampleRate);
        double sum = 0.0;
        for (const Wave &wave : waves)
            sum =
                sum + wave.amplitude * std::cos((AngularFactor * wave.frequency) * t + wave.phase);
        y[n] = sum;
        peak = std::max(peak, std::fabs(sum));
    }

    // The sum of the amplitudes is the most the waves can reach together, so
    // louder and softer interference stay louder and softer; the computed
    // peak is a guard against rounding past it.
    const double gain = PeakLevel / std::max(reach, peak);
    bool heard = false;
    for (int n = 0; n < Frames; ++n) {
        const double level = std::clamp(std::nearbyint(y[n] * gain * fade(n)),
                                        double(std::numeric_limits<std::int16_t>::min()),
                                        double(std::numeric_limits<std::int16_t>::max()));
        sound.m_samples[n] = static_cast<std::int16_t>(level);
        heard = heard || sound.m_samples[n] != 0;
    }
    if (!heard)
        sound.m_silence = Silence::Cancelled;
    return sound;
}
