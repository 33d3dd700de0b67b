#pragma once

#include <QByteArray>
#include <QString>
#include <QtTest>

// A case that cannot run because a tool, a package or a server is missing
// skips and says which; with CI=true it fails instead, so that CI cannot pass
// by skipping. Skips for any other reason stay plain QSKIPs.
namespace Missing {

inline QByteArray reason(const char *why)
{
    return QByteArray(why);
}

inline QByteArray reason(const QString &why)
{
    return why.toUtf8();
}

inline bool failsHere()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

} // namespace Missing

#define WAVE_SKIP_MISSING(why)                                                                     \
    do {                                                                                           \
        const QByteArray waveMissing_ = Missing::reason(why);                                      \
        if (Missing::failsHere())                                                                  \
            QFAIL(("missing, and with CI=true that fails: " + waveMissing_).constData());          \
        QSKIP(waveMissing_.constData());                                                           \
    } while (false)
