#include "windowmodule.h"
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

// Before any application object, so from the kernel's link to the program
// rather than QCoreApplication::applicationDirPath().
QString modulePath()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(program).path() + QStringLiteral("/" WAVE_WINDOW_MODULE));
}

} // namespace

namespace WindowModule {

int open(int &argc, char **argv, const Options &options)
{
    // Kept loaded to the end: the window's code runs from it until exit.
    static QLibrary library;
    library.setFileName(modulePath());
    auto entry = library.load() ? reinterpret_cast<Entry>(library.resolve(EntryPoint)) : nullptr;
    if (!entry) {
        const QString text =
            Translation::translate("CommandLine", "wave-interference: the window cannot be "
                                                  "opened: %1\n")
                .arg(library.errorString());
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    return entry(argc, argv, options);
}

} // namespace WindowModule
