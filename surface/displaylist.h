#pragma once

#include "drawoperation.h"
#include "scalemap.h"

#include <vector>

// What a surface holds since it was last erased: the scale and pen width it
// had at that moment, and every operation accepted after it, in order. Cls
// empties it, so one plot's worth (at most 605 operations) is all it keeps.
// A fresh surface of the same size given it (PlotSurface::replay) draws the
// same picture; exporters read it to write the same picture in other forms.
class DisplayList
{
public:
    explicit DisplayList(const ScaleMap &scale) : m_scale(scale) {}

    // The surface was erased with this scale and pen width in force.
    void erased(const ScaleMap &scale, int drawWidth);
    void append(const DrawOperation &operation) { m_operations.push_back(operation); }

    // The scale and pen width in force when the picture was begun.
    const ScaleMap &startScale() const { return m_scale; }
    int startDrawWidth() const { return m_drawWidth; }
    bool wasErased() const { return m_erased; }
    const std::vector<DrawOperation> &operations() const { return m_operations; }

private:
    ScaleMap m_scale;
    int m_drawWidth = 1;
    bool m_erased = false;
    std::vector<DrawOperation> m_operations;
};
