#pragma once

#include "reportrenderer.h"

#include <optional>

class DisplayList;
struct PictureLayers;
class TimeSpan;

// The layers of a picture in the report style: the true curve and the
// envelope worked out for the report's frame at the device's resolution,
// the markers, and the legend's rows for the envelope and the markers.
namespace ReportLayers {

// The report's options for the picture with these layers; with none, a
// plain report's. The options keep a reference to the picture, which must
// outlive them.
// Over the span of time asked for, the whole by default, and with a detail
// of it under it where one is asked for.
ReportRenderer::Options options(const DisplayList &picture, const PictureLayers &layers);
ReportRenderer::Options options(const DisplayList &picture, const PictureLayers &layers,
                                const TimeSpan &span,
                                const std::optional<TimeSpan> &detail = std::nullopt);

} // namespace ReportLayers
