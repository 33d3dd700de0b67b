// What Play waits for before the first sample can go out: the ten seconds of
// samples worked out from a picture's values, for one wave and for the sum.
#include "sound.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SoundOfSum(benchmark::State &state)
{
    const PlotValues values{1.0, 440.0, 1.0, 442.0, 0.5, true, true};
    for (auto _ : state) {
        const Sound sound = Sound::of(values);
        benchmark::DoNotOptimize(sound.samples().data());
    }
}

void BM_SoundOfOneWave(benchmark::State &state)
{
    const PlotValues values{1.0, 1.0, 1.0, 1.0, 0.5, true, false};
    for (auto _ : state) {
        const Sound sound = Sound::of(values);
        benchmark::DoNotOptimize(sound.samples().data());
    }
}

} // namespace

BENCHMARK(BM_SoundOfSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundOfOneWave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
