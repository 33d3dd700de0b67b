#pragma once

#include "colorword.h"
#include "drawoperation.h"
#include "plotvalues.h"
#include "scalemap.h"
#include "series.h"

#include <optional>
#include <vector>

// The picture: what a surface holds since it was last erased. The scale and
// pen width it had at that moment, the colours it paints with, and every
// operation accepted after it, in order, with its exact arguments. Cls
// empties it, so one plot's worth (at most 605 operations) is all it keeps.
// The screen, the files and the accessible description all read it, and the
// renderer draws it on any device. It knows which series each line belongs
// to from the values the plot said it draws and the order it draws them,
// each series begun with a PSet: never from the lines' colours.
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
    // The series of operation `index` when it is a Line of one; none for a
    // Line of a picture no plot said it draws.
    std::optional<Series> seriesOf(std::size_t index) const { return m_series[index]; }

    // What the plot drawn since the erase was drawn from, once it says so.
    const std::optional<PlotValues> &values() const { return m_values; }
    void setValues(const PlotValues &values);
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
    std::vector<std::optional<Series>> m_series; // one to each operation
    std::vector<Series> m_coming;                // the series the values ask for
    std::size_t m_begun = 0;                     // of m_coming, by the PSets so far
    std::optional<Series> m_drawing;
};
