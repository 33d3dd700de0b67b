#include "fontconfigfile.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <array>

#include <fontconfig/fontconfig.h>

namespace {

// Where the distributions' packages of the family put its regular face,
// under a data folder (Debian and Ubuntu first, then Fedora, then Arch).
constexpr std::array FontFiles{
    "fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "fonts/liberation-sans/LiberationSans-Regular.ttf",
    "fonts/liberation/LiberationSans-Regular.ttf",
};

QString reportFontFile()
{
    for (const char *file : FontFiles) {
        QString path =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(file));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

bool useReportFontFile()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH"))
        return false;
    const QString path = reportFontFile();
    if (path.isEmpty())
        return false;
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    const QByteArray file = QFile::encodeName(path);
    // The current configuration holds a reference of its own; Qt's font
    // database lets go of it when the application object goes.
    const bool used =
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file.constData())) &&
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return used;
}
