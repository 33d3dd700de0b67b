#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

// Measures a sound as a listener would hear it: how strong a tone is, where
// the strongest tone near a frequency lies, and how often the loudness rises
// and falls. For samples computed here and for what a sound server played.
namespace SoundCheck {

constexpr int Rate = 48000;

// The size of the tone at `hertz` in the samples' own units, by Goertzel's
// recurrence over all of them (a tone of amplitude a measures a).
template <typename Sample>
double amplitudeAt(std::span<const Sample> samples, double hertz, double rate = Rate)
{
    const double w = 2.0 * std::numbers::pi * hertz / rate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    for (const Sample x : samples) {
        const double s0 = double(x) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double re = s1 - s2 * std::cos(w);
    const double im = s2 * std::sin(w);
    return 2.0 * std::hypot(re, im) / double(samples.size());
}

// The frequency between `from` and `to`, in steps of `step`, with the
// strongest tone.
template <typename Sample>
double strongestBetween(std::span<const Sample> samples, double from, double to, double step,
                        double rate = Rate)
{
    double best = from;
    double bestAmplitude = -1.0;
    for (double f = from; f <= to + step / 2; f += step) {
        const double a = amplitudeAt(samples, f, rate);
        if (a > bestAmplitude) {
            bestAmplitude = a;
            best = f;
        }
    }
    return best;
}

// The loudest sample's size in each block of `frames`: the loudness as it
// rises and falls, block by block.
inline std::vector<double> envelope(std::span<const std::int16_t> samples, std::size_t frames)
{
    std::vector<double> blocks;
    for (std::size_t at = 0; at + frames <= samples.size(); at += frames) {
        int loudest = 0;
        for (std::size_t i = at; i < at + frames; ++i)
            loudest = std::max(loudest, std::abs(int(samples[i])));
        blocks.push_back(loudest);
    }
    return blocks;
}

// How many times a second the loudness rises and falls: the strongest tone of
// the envelope (in blocks of 20 ms) between 0.1 and 10 Hz.
inline double beatFrequency(std::span<const std::int16_t> samples)
{
    constexpr std::size_t Block = Rate / 50;
    std::vector<double> loudness = envelope(samples, Block);
    double mean = 0.0;
    for (const double v : loudness)
        mean += v;
    mean /= double(loudness.size());
    for (double &v : loudness)
        v -= mean;
    return strongestBetween(std::span<const double>(loudness), 0.1, 10.0, 0.005, 50.0);
}

inline double energy(std::span<const std::int16_t> samples)
{
    double sum = 0.0;
    for (const std::int16_t x : samples)
        sum += double(x) * double(x);
    return sum;
}

inline int peak(std::span<const std::int16_t> samples)
{
    int loudest = 0;
    for (const std::int16_t x : samples)
        loudest = std::max(loudest, std::abs(int(x)));
    return loudest;
}

// The frequency a tone typed as `hertz` is really played at: the plot's
// angular factor is 6.283185, not 2 pi.
inline double asPlayed(double hertz)
{
    return hertz * 6.283185 / (2.0 * std::numbers::pi);
}

} // namespace SoundCheck
