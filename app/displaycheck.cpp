#include "displaycheck.h"

#include <QFileInfo>

namespace DisplayCheck {

namespace {

QString valueOf(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

} // namespace

bool reachable(const QStringList &qtArguments, const Environment &environment)
{
    const bool x11 = !environment("DISPLAY").isEmpty() ||
                     !valueOf(qtArguments, QStringLiteral("-display")).isEmpty();
    const QByteArray waylandName = environment("WAYLAND_DISPLAY");
    const bool wayland = !waylandName.isEmpty();
    QString platforms = valueOf(qtArguments, QStringLiteral("-platform"));
    if (platforms.isEmpty())
        platforms = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM"));
    // Qt's own choice, which follows the session: X11 or Wayland.
    if (platforms.trimmed().isEmpty())
        return x11 || wayland;
    // Qt tries each in turn: "wayland;xcb", each with its options after a
    // colon ("offscreen:configfile=…").
    for (const QString &entry : platforms.split(QLatin1Char(';'))) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (x11)
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            // Without WAYLAND_DISPLAY the client library tries wayland-0.
            const QByteArray runtime = environment("XDG_RUNTIME_DIR");
            if (wayland ||
                (!runtime.isEmpty() &&
                 QFileInfo::exists(QString::fromLocal8Bit(runtime) + QStringLiteral("/wayland-0"))))
                return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace DisplayCheck
