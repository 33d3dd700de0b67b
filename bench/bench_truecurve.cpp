// The true curve at 20 kHz on a screen of twice the density: each series'
// range in every device column of the plot area, then the whole plot as the
// plot area draws it, PlotWaves and the renderer, with the true curve and
// with the envelope too. The pairs are a wave of 20 kHz with the slow
// default (the sum follows the fast wave), with itself (one wave again),
// beating with 20.002 kHz, and with 13 kHz (no slow envelope: the sum has to
// be searched beat by beat).
#include "formlayout.h"
#include "module1.h"
#include "picturelayers.h"
#include "picturerenderer.h"
#include "plotsurface.h"
#include "plotvalues.h"
#include "truecurve.h"
#include "wavesettings.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

struct Pair
{
    const char *name;
    double f1;
    double f2;
};

constexpr std::array<Pair, 4> Pairs{{
    {"20 kHz and 1 Hz", 20000.0, 1.0},
    {"20 kHz twice", 20000.0, 20000.0},
    {"20 and 20.002 kHz", 20000.0, 20002.0},
    {"20 and 13 kHz", 20000.0, 13000.0},
}};

PlotValues valuesOf(const Pair &pair)
{
    return {1.0, pair.f1, 1.0, pair.f2, 0.5, true, true};
}

void BM_TrueCurveColumns(benchmark::State &state)
{
    const Pair &pair = Pairs[std::size_t(state.range(0))];
    const double ratio = 2.0;
    const PlotValues values = valuesOf(pair);
    const auto columns = TrueCurve::Columns::across(Module1::LastX, PlotSize.width(), ratio);
    const double pixel =
        2.0 * (values.amplitude1 + values.amplitude2) / (PlotSize.height() * ratio);
    for (auto _ : state) {
        const auto curves = TrueCurve::curvesOf(values, columns, pixel);
        benchmark::DoNotOptimize(curves->sum.data());
    }
    state.SetLabel(pair.name);
}

void BM_TrueCurveRaster(benchmark::State &state)
{
    const Pair &pair = Pairs[std::size_t(state.range(0))];
    const PictureLayers layers{.trueCurve = true, .envelope = state.range(1) != 0};
    PlotSurface surface{QSizeF(PlotSize)};
    const WaveSettings settings =
        WaveSettings::of(QByteArray::number(pair.f1).toStdString(), "1",
                         QByteArray::number(pair.f2).toStdString(), "1", "0.5", 1, 1);
    for (auto _ : state) {
        Module1::PlotWaves(settings, surface);
        const QImage image = PictureRenderer::image(surface.displayList(), PlotSize, 2.0, layers);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::string(pair.name) + (layers.envelope ? ", with the envelope" : ""));
}

} // namespace

BENCHMARK(BM_TrueCurveRaster)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Pairs.size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrueCurveColumns)->DenseRange(0, int(Pairs.size()) - 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
