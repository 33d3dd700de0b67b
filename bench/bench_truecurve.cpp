// The true curve at 20 kHz on a screen of twice the density: each series'
// range in every device column of the plot area, then the whole plot as the
// plot area draws it, PlotWaves and the renderer, with the true curve and
// with the envelope too. The pairs are a wave of 20 kHz with the slow
// default (the sum follows the fast wave), with itself (one wave again),
// beating with 20.002 kHz, and with 13 kHz (no slow envelope: the sum has to
// be searched beat by beat). A zoom or pan step is the plot area drawn
// again over a new span, with the true curve and the envelope.
#include "formlayout.h"
#include "module1.h"
#include "picturelayers.h"
#include "picturerenderer.h"
#include "plotsurface.h"
#include "plotvalues.h"
#include "timespan.h"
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

// Each step pans a span of this width by a tenth, as Ctrl+Right does, or
// zooms it by a wheel's notch and back, so that no two steps draw the same.
constexpr std::array<double, 3> ZoomWidths{1.0, 0.01, 1e-6};

void BM_ZoomStep(benchmark::State &state)
{
    const Pair &pair = Pairs[std::size_t(state.range(0))];
    const double width = ZoomWidths[std::size_t(state.range(1))];
    const PictureLayers layers{.trueCurve = true, .envelope = true};
    PlotSurface surface{QSizeF(PlotSize)};
    Module1::PlotWaves(WaveSettings::of(QByteArray::number(pair.f1).toStdString(), "1",
                                        QByteArray::number(pair.f2).toStdString(), "1", "0.5", 1,
                                        1),
                       surface);
    TimeSpan span(4.0, width);
    int step = 0;
    for (auto _ : state) {
        span = step % 4 == 3   ? span.zoomed(1 / 0.8, 4.0 + width / 3)
               : step % 4 == 2 ? span.zoomed(0.8, 4.0 + width / 3)
                               : span.panned(0.1 * span.width());
        if (span.end() >= 9.0)
            span = TimeSpan(1.0, span.width());
        ++step;
        const QImage image =
            PictureRenderer::image(surface.displayList(), PlotSize, 2.0, layers, span);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::string(pair.name) + ", span " + QByteArray::number(width).toStdString() +
                   " s");
}

} // namespace

BENCHMARK(BM_ZoomStep)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Pairs.size()) - 1, 1),
                   benchmark::CreateDenseRange(0, int(ZoomWidths.size()) - 1, 1)})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrueCurveRaster)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Pairs.size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrueCurveColumns)->DenseRange(0, int(Pairs.size()) - 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
