// The whole of PlotWaves, and the renderer on what it drew. The input's first byte gives
// the two switches (its low two bits); the rest, split at newlines, gives the
// five fields in the order Text1 .. Text5. One surface serves every input, so
// each call also meets the scale and picture the previous ones left.
#include "formlayout.h"
#include "module1.h"
#include "paintitems.h"
#include "picturerenderer.h"
#include "pixelgrid.h"
#include "ploterror.h"
#include "plotsurface.h"
#include "wavesettings.h"

#include <QImage>
#include <QPainter>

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
    static PlotSurface surface{QSizeF(PlotSize)};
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

    // Nothing the renderer paints lies outside the clip around the image, so
    // no non-finite or far-off coordinate ever reaches the rasteriser.
    const QRectF allowed = PixelGrid::clipRect(QSizeF(PlotSize)).adjusted(-2, -2, 2, 2);
    for (const PaintItem &item : paintItems(surface.displayList(), QSizeF(PlotSize), 1.0)) {
        const QRectF bounds = paintBounds(item);
        check(std::isfinite(bounds.left()) && std::isfinite(bounds.right()) &&
              std::isfinite(bounds.top()) && std::isfinite(bounds.bottom()));
        check(allowed.contains(bounds));
    }
    // And the renderer draws whatever the picture holds.
    static QImage image(PlotSize, QImage::Format_RGB32);
    QPainter painter(&image);
    PictureRenderer::render(painter, surface.displayList(), QSizeF(PlotSize), 1.0);
    return 0;
}
