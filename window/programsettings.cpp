#include "programsettings.h"

#include <QSettings>

std::unique_ptr<QSettings> ProgramSettings::open()
{
    // Named here rather than by the application's name, so that the tests'
    // windows and the program's read the same file.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("wave-interference"),
                                       QStringLiteral("wave-interference"));
}
