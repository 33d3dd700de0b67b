#pragma once

#include "setup.h"
#include "setuperror.h"

#include <QList>

#include <optional>

// What reading a setup gives: the setup, or the reason it was refused; and
// the notes on what was read past either way.
struct SetupResult
{
    std::optional<Setup> setup;
    SetupError error;
    QList<SetupNote> notes;

    explicit operator bool() const { return setup.has_value(); }
};
