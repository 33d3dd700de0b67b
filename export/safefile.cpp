#include "safefile.h"

#include "translation.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QString reason(const QFileDevice &file)
{
    QString text = file.errorString();
    if (file.error() == QFileDevice::NoError || text.isEmpty())
        return Translation::translate("SafeFile", "the data could not be written");
    return text;
}

// One write of the whole, unbuffered, so that the device's answer is seen
// here rather than lost in a flush at close.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
}

} // namespace

namespace SafeFile {

QString write(const QString &path, const Writer &writer, const Check &check)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QString::fromLocal8Bit(std::strerror(EISDIR));

    // The writers fill memory first: a picture is small, and a writer's
    // failure then never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writer(buffer))
        return Translation::translate("SafeFile", "the picture could not be encoded");

    if (info.exists() && !info.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return reason(file);
        if (check)
            if (QString refused = check(file.handle()); !refused.isEmpty())
                return refused;
        if (!writeAll(file, bytes))
            return reason(file);
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason(file);
    if (!writeAll(file, bytes)) {
        QString why = reason(file);
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return reason(file);
    return {};
}

} // namespace SafeFile
