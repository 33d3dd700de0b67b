// The whole of PlotWaves on the raster surface. The input's first byte gives
// the two switches (its low two bits); the rest, split at newlines, gives the
// five fields in the order Text1 .. Text5. One surface serves every input, so
// each call also meets the scale and picture the previous ones left.
#include "formlayout.h"
#include "module1.h"
#include "paintedbounds.h"
#include "ploterror.h"
#include "rastersurface.h"
#include "wavesettings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr QSize PlotSize = FormLayout::plotSize();

WaveSettings settingsFrom(std::string_view input)
{
    WaveSettings settings;
    settings.texts = {"", "", "", "", ""};
    if (input.empty())
        return settings;
    settings.values = {input[0] & 1, (input[0] >> 1) & 1};
    input.remove_prefix(1);
    if (!input.empty() && input[0] == '\n')
        input.remove_prefix(1);
    for (std::size_t field = 0; field < settings.texts.size(); ++field) {
        const std::size_t end =
            field + 1 < settings.texts.size() ? input.find('\n') : std::string_view::npos;
        settings.texts[field] = std::string(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return settings;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static RasterSurface surface(PlotSize);
    static PaintedBounds painted;
    surface.setPaintProbe(&painted);
    const WaveSettings settings =
        settingsFrom(std::string_view(reinterpret_cast<const char *>(data), size));

    const ScaleMap before = surface.scaleMap();
    bool completed = false;
    try {
        Module1::PlotWaves(settings, surface);
        completed = true;
    } catch (const PlotError &error) {
        check(!error.fields().empty());
    }

    // The scale is always one that can be drawn with.
    const ScaleMap &after = surface.scaleMap();
    check(ScaleMap::fit(after.x1(), after.y1(), after.x2(), after.y2(), after.pixels()) ==
          ScaleMap::Fit::Usable);
    // Neither wave chosen: nothing changes.
    if (completed && settings.values[0] == 0 && settings.values[1] == 0)
        check(after.y1() == before.y1() && after.y2() == before.y2());

    // Nothing handed to the painter lies outside the clip around the image,
    // so no non-finite or far-off coordinate ever reaches the rasteriser.
    surface.image();
    const QRectF bounds = painted.bounds();
    if (!bounds.isNull()) {
        check(std::isfinite(bounds.left()) && std::isfinite(bounds.right()) &&
              std::isfinite(bounds.top()) && std::isfinite(bounds.bottom()));
        check(PaintedBounds::allowed(PlotSize).adjusted(-2, -2, 2, 2).contains(bounds));
    }
    return 0;
}
