/*
 * Loads a library on first request, resolves its entry function and keeps the module pointer that
 * function returns, so later calls skip the loading.
 */
#include "printingmodule.h"

#include <QCoreApplication>
#include <QDir>

QString PrintingModule::defaultPath()
{
    return pathFrom(QCoreApplication::applicationDirPath());
}

QString PrintingModule::pathFrom(const QString &folder)
{
    return QDir::cleanPath(folder + QStringLiteral("/" WAVE_PRINTING_FROM_PROGRAM));
}

Printing::Module *PrintingModule::get(QString *error)
{
    if (m_module)
        return m_module;
    // A failed load or lookup leaves m_module null, so the next call starts again here with the
    // current path.
    m_library.setFileName(m_path);
    if (!m_library.load()) {
        *error = m_library.errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<Printing::Entry>(m_library.resolve(Printing::EntryPoint));
    if (!entry) {
        *error = m_library.errorString();
        return nullptr;
    }
    m_module = entry();
    return m_module;
}
