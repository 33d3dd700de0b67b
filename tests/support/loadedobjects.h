#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <link.h>

// The files the dynamic loader has mapped into this process, by name.
inline QStringList loadedObjects()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            static_cast<QStringList *>(data)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &names);
    return names;
}
