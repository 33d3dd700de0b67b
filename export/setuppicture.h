#pragma once

#include "exportformat.h"
#include "setup.h"
#include "timespan.h"
#include "wavesettings.h"

// A setup as the plot and the writers take it, and back: the fields'
// texts and check boxes as PlotWaves reads them, the views as the picture's
// layers and style.
namespace SetupPicture {

WaveSettings settingsOf(const Setup &setup);
PictureLayers layersOf(const Setup &setup);
ExportStyle styleOf(const Setup &setup);
TimeSpan spanOf(const Setup &setup);

// The views of a setup from the picture's layers, style and span; the
// markers named A and B, the first of each.
void setViews(Setup &setup, const PictureLayers &layers, ExportStyle style, const TimeSpan &span);

} // namespace SetupPicture
