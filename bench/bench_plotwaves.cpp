// PlotWaves at the defaults on the raster and the recording surface, and the
// floor of any full redraw: Cls alone on the same retained image.
#include "formlayout.h"
#include "module1.h"
#include "rastersurface.h"
#include "recordingsurface.h"
#include "wavesettings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

void BM_PlotWavesRaster(benchmark::State &state)
{
    RasterSurface surface(PlotSize);
    const WaveSettings defaults;
    for (auto _ : state) {
        Module1::PlotWaves(defaults, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_PlotWavesRecording(benchmark::State &state)
{
    RecordingSurface surface{QSizeF(PlotSize)};
    const WaveSettings defaults;
    for (auto _ : state) {
        surface.clear();
        Module1::PlotWaves(defaults, surface);
        benchmark::DoNotOptimize(surface.operations().data());
    }
}

void BM_ClsOnly(benchmark::State &state)
{
    RasterSurface surface(PlotSize);
    for (auto _ : state) {
        surface.Cls();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

} // namespace

BENCHMARK(BM_PlotWavesRaster);
BENCHMARK(BM_PlotWavesRecording);
BENCHMARK(BM_ClsOnly);

BENCHMARK_MAIN();
