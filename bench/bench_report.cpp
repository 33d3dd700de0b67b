// The report figure on an image with every layer (the true curve, the
// envelope and two markers): at 969 × 600 and a pixel ratio of 3, what the
// window's Copy Image of the report view gives at a scale factor of 3, and
// at 3000 × 2000 and 10000 × 10000, for a slow pair, a wave of 21 Hz and a
// fast pair whose curves are bands across the frame.
#include "module1.h"
#include "picturelayers.h"
#include "plotsurface.h"
#include "reportlayers.h"
#include "reportrenderer.h"
#include "wavesettings.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Pair
{
    const char *name;
    const char *f1;
    const char *f2;
};

constexpr std::array<Pair, 3> Pairs{{
    {"1 Hz twice", "1", "1"},
    {"21 and 9.5 Hz", "21", "9.5"},
    {"300 and 301 Hz", "300", "301"},
}};

struct Target
{
    const char *name;
    QSize size;
    qreal ratio;
};

constexpr std::array<Target, 3> Targets{{
    {"969 x 600 at ratio 3", {969, 600}, 3.0},
    {"3000 x 2000", {3000, 2000}, 1.0},
    {"10000 x 10000", {10000, 10000}, 1.0},
}};

void BM_ReportImage(benchmark::State &state)
{
    const Pair &pair = Pairs[std::size_t(state.range(0))];
    const Target &target = Targets[std::size_t(state.range(1))];
    PlotSurface surface{QSizeF(ReportRenderer::DefaultSize)};
    Module1::PlotWaves(WaveSettings::of(pair.f1, "1", pair.f2, "1", "0.5", 1, 1), surface);
    const PictureLayers layers{
        .trueCurve = true, .envelope = true, .markers = {{'A', 2.5}, {'B', 7.5}}};
    const ReportRenderer::Options options = ReportLayers::options(surface.displayList(), layers);
    for (auto _ : state) {
        const QImage image =
            ReportRenderer::image(surface.displayList(), target.size, target.ratio, options);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::string(pair.name) + ", " + target.name);
}

} // namespace

BENCHMARK(BM_ReportImage)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Pairs.size()) - 1, 1),
                   benchmark::CreateDenseRange(0, int(Targets.size()) - 1, 1)})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the report's fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
