#pragma once

#include <QString>

#include <array>
#include <optional>

class Form1;

// Puts the given texts into the window's fields (Text1 .. Text5) and states
// into its check boxes (Check1, Check2), leaving the others as they are, and
// with plot presses Plot as soon as the event loop runs.
void presetWindow(Form1 &form, const std::array<std::optional<QString>, 5> &texts,
                  const std::array<std::optional<bool>, 2> &waves, bool plot);
