#pragma once

#include "printing.h"

#include <QLibrary>
#include <QString>

// The printing module, loaded the first time it is asked for and kept for
// the rest of the run.
class PrintingModule
{
public:
    // Where the program's own lies: in its private folder, found from the
    // program's folder, as installed and as built.
    static QString defaultPath();
    // The same for a program in `folder`.
    static QString pathFrom(const QString &folder);

    // Before the first load; tests name the one their build made.
    void setPath(const QString &path) { m_path = path; }

    // Null when it cannot be loaded; then `error` says why.
    Printing::Module *get(QString *error);

private:
    QString m_path = defaultPath();
    QLibrary m_library;
    Printing::Module *m_module = nullptr;
};
