#pragma once

#include <stdexcept>

// An operation a surface refuses: a scale it cannot map, a pen width out of
// range, a point that cannot be placed. The plotting code checks its values
// before it draws, so for it this is a fault, never a user's mistake.
class SurfaceError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
