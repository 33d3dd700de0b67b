/*
 * Keeps the recent paths as one list under a single settings key. Each change reads the stored
 * list, alters it and writes it back whole.
 */
#include "recentfiles.h"

#include "programsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recent/files");

// One name for one file, however it was reached.
QString normalised(const QString &path)
{
    const QFileInfo file(path);
    // Links are resolved here, but the result is empty for a file that does not exist, so the
    // cleaned absolute path stands in.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

} // namespace

QStringList RecentFiles::stored()
{
    return ProgramSettings::open()->value(Key).toStringList();
}

void RecentFiles::store(const QStringList &files)
{
    if (files.isEmpty())
        ProgramSettings::open()->remove(Key);
    else
        ProgramSettings::open()->setValue(Key, files);
}

QStringList RecentFiles::files()
{
    const QStringList all = stored();
    QStringList present;
    for (const QString &file : all)
        if (QFileInfo(file).isFile())
            present << file;
    if (present.size() != all.size())
        store(present);
    return present;
}

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString file = normalised(path);
    QStringList files = stored();
    // Removing before prepending leaves no duplicate: adding B to A, B, C gives B, A, C.
    files.removeAll(file);
    files.prepend(file);
    if (files.size() > MaximumFiles)
        files.resize(MaximumFiles);
    store(files);
}

void RecentFiles::clear()
{
    store({});
}
