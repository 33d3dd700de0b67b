#pragma once

#include "drawoperation.h"
#include "plotsurface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Every operation a plot surface accepted, Cls included, in order, as the
// picture shows them: take() after each step reads what the picture gained
// since the last one. An erase empties the picture, so only what PlotWaves
// does before one can be read back: nothing, or the Scale whose scale the
// erase kept. Anything else throws, so a test cannot read a wrong log.
class OperationLog
{
public:
    explicit OperationLog(const PlotSurface &surface);

    void take();
    const std::vector<DrawOperation> &operations() const { return m_operations; }

private:
    const PlotSurface &m_surface;
    std::uint64_t m_revision;
    std::size_t m_taken = 0; // of the picture's operations
    std::vector<DrawOperation> m_operations;
};
