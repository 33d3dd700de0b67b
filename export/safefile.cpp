#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString reason(const QFileDevice &file)
{
    return file.errorString();
}

} // namespace

namespace SafeFile {

QString write(const QString &path, const Writer &writer)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (info.exists() && !info.isFile()) {
        QFile file(path);
        // Unbuffered, so that a device's refusal shows at the write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return reason(file);
        if (!writer(file) || file.error() != QFileDevice::NoError)
            return reason(file);
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return reason(file);
    if (!writer(file)) {
        const QString why = reason(file);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(file);
    return {};
}

} // namespace SafeFile
