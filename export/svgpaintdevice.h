#pragma once

#include "setup.h"

#include <QPaintDevice>
#include <QSize>

#include <memory>
#include <optional>

class QIODevice;
class SvgPaintEngine;

// A painter's device that writes plain SVG 1.1: every fill and stroke one
// path in the document's pixels, text as the outlines of its glyphs, so the
// file shows the same on a machine without the fonts. Solid pens and
// brushes, dashes, caps and joins; no images, gradients or clipping, which
// the report figure does not use.
class SvgPaintDevice : public QPaintDevice
{
public:
    // With a setup, the document carries it in its <metadata>.
    SvgPaintDevice(QSize size, QIODevice &device, const std::optional<Setup> &setup = {});
    ~SvgPaintDevice() override;

    SvgPaintDevice(const SvgPaintDevice &) = delete;
    SvgPaintDevice &operator=(const SvgPaintDevice &) = delete;

    QPaintEngine *paintEngine() const override;
    // Whether everything went to the device.
    bool ok() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<SvgPaintEngine> m_engine;
};
