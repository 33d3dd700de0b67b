#pragma once

#include <memory>

class QSettings;

// The program's settings file, in the user's configuration folder
// (~/.config/wave-interference/wave-interference.conf). Only the window
// opens it, and only when it needs a value, so that starting the window
// reads nothing and an export never touches it.
class ProgramSettings
{
public:
    static std::unique_ptr<QSettings> open();
};
