#pragma once

#include "colorword.h"
#include "drawoperation.h"
#include "plotvalues.h"
#include "scalemap.h"

#include <optional>
#include <vector>

// The picture: what a surface holds since it was last erased. The scale and
// pen width it had at that moment, the colours it paints with, and every
// operation accepted after it, in order, with its exact arguments. Cls
// empties it, so one plot's worth (at most 605 operations) is all it keeps.
// The screen, the files and the accessible description all read it, and the
// renderer draws it on any device.
class DisplayList
{
public:
    DisplayList(const ScaleMap &scale, ColorWord backColour, ColorWord foreColour)
        : m_scale(scale), m_current(scale), m_backColour(backColour), m_foreColour(foreColour)
    {}

    // The surface was erased with this scale and pen width in force.
    void erased(const ScaleMap &scale, int drawWidth);
    void append(const DrawOperation &operation);

    // The scale and pen width in force when the picture was begun.
    const ScaleMap &startScale() const { return m_scale; }
    int startDrawWidth() const { return m_drawWidth; }
    // The scale in force after the last operation: the units of the pointer.
    const ScaleMap &scale() const { return m_current; }
    bool wasErased() const { return m_erased; }
    const std::vector<DrawOperation> &operations() const { return m_operations; }

    // What the plot drawn since the erase was drawn from, once it says so.
    const std::optional<PlotValues> &values() const { return m_values; }
    void setValues(const PlotValues &values) { m_values = values; }
    // A curve is drawn: a plot's values and at least one of its lines. What
    // has none (nothing drawn yet, or a Plot refused before its first line)
    // is nothing to save, copy, print or play.
    bool hasCurve() const;

    // Erasing paints the back colour; a dot placed with PSet the fore colour.
    ColorWord backColour() const { return m_backColour; }
    ColorWord foreColour() const { return m_foreColour; }

private:
    ScaleMap m_scale;
    ScaleMap m_current;
    int m_drawWidth = 1;
    bool m_erased = false;
    ColorWord m_backColour;
    ColorWord m_foreColour;
    std::vector<DrawOperation> m_operations;
    std::optional<PlotValues> m_values;
};
