// PlotWaves at the defaults: writing the picture, drawing it as the plot area
// does, and the floor of any full redraw: the renderer on an empty picture.
#include "formlayout.h"
#include "module1.h"
#include "picturerenderer.h"
#include "plotsurface.h"
#include "wavesettings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

void BM_PlotWavesRaster(benchmark::State &state)
{
    PlotSurface surface{QSizeF(PlotSize)};
    const WaveSettings defaults;
    const auto ratio = qreal(state.range(0));
    for (auto _ : state) {
        Module1::PlotWaves(defaults, surface);
        const QImage image = PictureRenderer::image(surface.displayList(), PlotSize, ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PlotWavesPicture(benchmark::State &state)
{
    PlotSurface surface{QSizeF(PlotSize)};
    const WaveSettings defaults;
    for (auto _ : state) {
        Module1::PlotWaves(defaults, surface);
        benchmark::DoNotOptimize(surface.displayList().operations().data());
    }
}

void BM_ClsOnly(benchmark::State &state)
{
    PlotSurface surface{QSizeF(PlotSize)};
    for (auto _ : state) {
        surface.Cls();
        const QImage image = PictureRenderer::image(surface.displayList(), PlotSize, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PlotWavesRaster)->Arg(1)->Arg(2);
BENCHMARK(BM_PlotWavesPicture);
BENCHMARK(BM_ClsOnly);

BENCHMARK_MAIN();
