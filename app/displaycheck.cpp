/*
 * Judges from Qt's arguments and the environment whether there is a display to try, and turns Qt's
 * abort over a missing platform into one sentence and exit status 1. sayWhyNoPlatform() swaps in a
 * message handler that collects qt.qpa messages instead of printing them. Then either Qt's fatal
 * message ends the process with the first of them as the reason, or the start-up hook restores the
 * earlier handler and replays them in order. The guard flag, sentence, handler and list are
 * globals shared by these steps.
 */
#include "displaycheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace DisplayCheck {

namespace {

// The category is copied because a log context only points at its text, which need not outlast the
// handler call.
struct Held
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Set from sayWhyNoPlatform() until an application has its platform.
bool guarding = false;
QString failedSentence;
QtMessageHandler previousHandler = nullptr;
QList<Held> held;

void holdPlatformWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (guarding && type == QtFatalMsg &&
        message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // With nothing held, the reason is Qt's own message up to its first full stop.
        const QString reason =
            held.isEmpty() ? message.section(QLatin1Char('.'), 0, 0) : held.constFirst().text;
        std::fputs(failedSentence.arg(reason).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Returning from a fatal message would let Qt abort. _Exit need not flush streams, hence
        // the flush before it.
        std::_Exit(1);
    }
    if (guarding && type != QtFatalMsg && category.startsWith("qt.qpa")) {
        held.append({type, category, message});
        return;
    }
    previousHandler(type, context, message);
}

// Qt runs this once an application object has its platform.
void platformStarted()
{
    // An application started without the guard, such as the one for --play, has nothing to restore
    // or replay.
    if (!guarding)
        return;
    guarding = false;
    qInstallMessageHandler(previousHandler);
    for (const Held &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

// Empty when the option is absent or is the last argument; the first occurrence counts.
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
    // Without WAYLAND_DISPLAY the client library tries wayland-0.
    const QByteArray runtime = environment("XDG_RUNTIME_DIR");
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty() ||
                         (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) +
                                                                  QStringLiteral("/wayland-0")));
    QString platforms = valueOf(qtArguments, QStringLiteral("-platform"));
    if (platforms.isEmpty())
        platforms = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM"));
    // Qt's own choice, which follows the session: X11 or Wayland.
    if (platforms.trimmed().isEmpty())
        return x11 || !environment("WAYLAND_DISPLAY").isEmpty();
    // Qt tries each in turn: "wayland;xcb", each with its options after a
    // colon ("offscreen:configfile=…").
    const QStringList entries = platforms.split(QLatin1Char(';'));
    // One reachable entry is enough: with only DISPLAY set, "wayland;xcb" gives false, then true.
    // An empty name counts as unreachable.
    return std::ranges::any_of(entries, [&](const QString &entry) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb"))
            return x11;
        if (name.startsWith(QLatin1String("wayland")))
            return wayland;
        return !name.isEmpty();
    });
}

void sayWhyNoPlatform(const QString &failed)
{
    failedSentence = failed;
    guarding = true;
    previousHandler = qInstallMessageHandler(holdPlatformWarnings);
}

} // namespace DisplayCheck

namespace {

// The macro below builds identifiers from the function's name, so it needs an unqualified one.
void platformStarted()
{
    DisplayCheck::platformStarted();
}
Q_COREAPP_STARTUP_FUNCTION(platformStarted)

} // namespace
