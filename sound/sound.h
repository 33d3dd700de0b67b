#pragma once

#include "plotvalues.h"

#include <cstdint>
#include <vector>

// What Play sends and a sound file holds: the waves a plot drew, computed
// afresh at the audio rate for the ten seconds shown, as 16-bit mono
// samples. Wave 1 alone, wave 2 alone, or their sum when both were drawn.
class Sound
{
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Seconds = 10;
    static constexpr int Frames = SampleRate * Seconds;

    // Every frequency played is brought into this band; below it, 440 Hz
    // higher where that fits.
    static constexpr double LowestAudible = 20.0;
    static constexpr double HighestAudible = 20000.0;
    static constexpr double Raise = 440.0;

    // The loudest the played waves can ever be together, the sum of their
    // amplitudes, sounds at half of full scale (-6 dBFS).
    static constexpr int PeakLevel = 16384;
    // A raised-cosine fade in and out of 10 ms, so that neither end clicks.
    static constexpr int FadeFrames = SampleRate / 100;

    enum class Silence
    {
        None,
        ZeroAmplitude, // every wave played has amplitude 0
        Cancelled      // the waves cancel each other out
    };

    // Why there is nothing to play; then there are no samples.
    enum class Refusal
    {
        None,
        NoWave,      // neither wave was drawn
        OutOfHearing // no one shift brings every frequency into the band
    };

    static Sound of(const PlotValues &values);

    Refusal refusal() const { return m_refusal; }
    bool playable() const { return m_refusal == Refusal::None; }
    const std::vector<std::int16_t> &samples() const { return m_samples; }
    // Hertz added to the size of every frequency: 0 when played as typed,
    // negative when lowered from above the band.
    double shift() const { return m_shift; }
    // The frequencies heard, wave 1's first: one for a wave alone, two for
    // the sum.
    const std::vector<double> &frequencies() const { return m_frequencies; }
    Silence silence() const { return m_silence; }

private:
    Refusal m_refusal = Refusal::None;
    std::vector<std::int16_t> m_samples;
    double m_shift = 0.0;
    std::vector<double> m_frequencies;
    Silence m_silence = Silence::None;
};
