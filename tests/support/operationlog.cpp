/*
 * Rebuilds the run of accepted operations by comparing how far the surface's revision moved with
 * how many operations its picture holds. The arithmetic counts one revision per operation, the
 * erase included. What the picture held at construction is not logged.
 */
#include "operationlog.h"

#include <stdexcept>

using Kind = DrawOperation::Kind;

OperationLog::OperationLog(const PlotSurface &surface)
    : m_surface(surface), m_revision(surface.revision()),
      m_taken(surface.displayList().operations().size())
{}

void OperationLog::take()
{
    const DisplayList &picture = m_surface.displayList();
    const auto &ops = picture.operations();
    const std::uint64_t added = m_surface.revision() - m_revision;
    m_revision = m_surface.revision();
    if (added == 0)
        return;
    // After an erase, added is at least ops.size() + 1, so this cannot hold.
    if (ops.size() >= m_taken && added == ops.size() - m_taken) {
        m_operations.insert(m_operations.end(), ops.begin() + std::ptrdiff_t(m_taken), ops.end());
        m_taken = ops.size();
        return;
    }
    // Erased since the last take: the erase, the operations after it, and
    // before it at most a Scale.
    const std::uint64_t before = added - 1 - ops.size();
    // With 5 added and 3 held, 5 - 1 - 3 leaves 1, the Scale. Too small an added wraps round and
    // throws too.
    if (before > 1)
        throw std::logic_error("OperationLog: more than a Scale before an erase");
    if (before == 1) {
        const ScaleMap &s = picture.startScale();
        m_operations.push_back(
            {.kind = Kind::Scale, .x1 = s.x1(), .y1 = s.y1(), .x2 = s.x2(), .y2 = s.y2()});
    }
    m_operations.push_back({.kind = Kind::Cls});
    m_operations.insert(m_operations.end(), ops.begin(), ops.end());
    m_taken = ops.size();
}
