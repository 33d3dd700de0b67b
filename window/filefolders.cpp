/*
 * Picks the folder a file dialog starts in by falling through three choices: the one used in this
 * run, the one kept in the settings, then the user's standard folder for the kind. A chosen file's
 * folder goes to both memory and settings, so the next lookup finds it first.
 */
#include "filefolders.h"

#include "programsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString key(FileFolders::Kind kind)
{
    using Kind = FileFolders::Kind;
    switch (kind) {
    case Kind::Image:
        return QStringLiteral("folders/image");
    case Kind::Data:
        return QStringLiteral("folders/data");
    case Kind::Pdf:
        return QStringLiteral("folders/pdf");
    case Kind::Setup:
        return QStringLiteral("folders/setup");
    case Kind::Sound:
        return QStringLiteral("folders/sound");
    }
    return {};
}

QStandardPaths::StandardLocation location(FileFolders::Kind kind)
{
    using Kind = FileFolders::Kind;
    switch (kind) {
    case Kind::Image:
        return QStandardPaths::PicturesLocation;
    case Kind::Sound:
        return QStandardPaths::MusicLocation;
    case Kind::Data:
    case Kind::Pdf:
    case Kind::Setup:
        break;
    }
    return QStandardPaths::DocumentsLocation;
}

bool isFolder(const QString &path)
{
    // A relative path would be resolved against the working directory, which can differ between
    // runs, so it is refused.
    return !path.isEmpty() && QFileInfo(path).isAbsolute() && QFileInfo(path).isDir();
}

} // namespace

QString FileFolders::firstFolder(Kind kind)
{
    const QString folder = QStandardPaths::writableLocation(location(kind));
    return isFolder(folder) ? QDir::cleanPath(folder) : QDir::homePath();
}

QString FileFolders::folderFor(Kind kind) const
{
    // Checked at each dialog: a folder remembered may have gone since.
    const QString &used = m_used.at(std::size_t(kind));
    if (isFolder(used))
        return used;
    const QString remembered = ProgramSettings::open()->value(key(kind)).toString();
    return isFolder(remembered) ? QDir::cleanPath(remembered) : firstFolder(kind);
}

void FileFolders::used(Kind kind, const QString &path)
{
    if (path.isEmpty())
        return;
    const QString folder = QFileInfo(path).absolutePath();
    // The enumerator's value is the index, Image 0 to Sound 4; a sixth kind needs a longer m_used,
    // since at() throws past the end.
    m_used.at(std::size_t(kind)) = folder;
    ProgramSettings::open()->setValue(key(kind), folder);
}
