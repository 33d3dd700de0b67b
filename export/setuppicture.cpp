/*
 * Converts between a Setup and the types that drawing and export take. settingsOf, layersOf,
 * styleOf and spanOf each read one part of a setup, while setViews writes the views back and
 * leaves the texts and wave switches alone.
 */
#include "setuppicture.h"

#include <cstddef>

// The setup reads spans without the plot's types; both must mean the same.
static_assert(Setup::WholeFrom == TimeSpan::WholeStart && Setup::WholeTo == TimeSpan::WholeEnd &&
              Setup::NarrowestSpan == TimeSpan::Narrowest);

namespace SetupPicture {

WaveSettings settingsOf(const Setup &setup)
{
    WaveSettings settings;
    for (std::size_t i = 0; i < settings.texts.size(); ++i)
        settings.texts[i] = setup.texts[i].toStdString();
    // Both loops run over the settings' arrays, so the setup must hold at least as many texts and
    // waves.
    for (std::size_t i = 0; i < settings.values.size(); ++i)
        settings.values[i] = setup.waves[i] ? 1 : 0;
    return settings;
}

PictureLayers layersOf(const Setup &setup)
{
    PictureLayers layers;
    layers.trueCurve = setup.trueCurve;
    layers.envelope = setup.envelope;
    if (setup.markerA)
        layers.markers.push_back({'A', *setup.markerA});
    if (setup.markerB)
        layers.markers.push_back({'B', *setup.markerB});
    return layers;
}

ExportStyle styleOf(const Setup &setup)
{
    return setup.style == SetupStyle::Report ? ExportStyle::Report : ExportStyle::Screen;
}

TimeSpan spanOf(const Setup &setup)
{
    return TimeSpan::between(setup.from, setup.to);
}

void setViews(Setup &setup, const PictureLayers &layers, ExportStyle style, const TimeSpan &span)
{
    if (span.isWhole()) {
        setup.from = Setup::WholeFrom;
        setup.to = Setup::WholeTo;
    } else {
        setup.from = span.start();
        setup.to = span.end();
    }
    setup.style = style == ExportStyle::Report ? SetupStyle::Report : SetupStyle::Screen;
    setup.trueCurve = layers.trueCurve;
    setup.envelope = layers.envelope;
    // Cleared first, so that a marker absent from the layers also leaves the setup.
    setup.markerA.reset();
    setup.markerB.reset();
    for (const Marker &marker : layers.markers) {
        // Any name but A selects B's slot here, so the name test below keeps a marker C out of it.
        // With A at 1.0 and then A at 2.0, the filled slot keeps 1.0.
        std::optional<double> &time = marker.name == 'A' ? setup.markerA : setup.markerB;
        if (!time && (marker.name == 'A' || marker.name == 'B'))
            time = marker.time;
    }
}

} // namespace SetupPicture
