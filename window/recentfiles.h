#pragma once

#include <QStringList>

// The setups and figures opened or saved lately, newest first, kept in the
// program's settings so that every window of the program shares them. Read
// when asked for, never at start-up.
class RecentFiles
{
public:
    static constexpr qsizetype MaximumFiles = 10;

    // The files as stored, newest first; those gone since are left out, and
    // forgotten.
    static QStringList files();
    // Puts a file opened or saved at the top, once.
    static void add(const QString &path);
    static void clear();

private:
    static QStringList stored();
    static void store(const QStringList &files);
};
