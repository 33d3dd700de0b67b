#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

// Whether the window system Qt would start for the window has a display to
// reach, told before any application object exists: where it has none, Qt
// aborts in QApplication's constructor, which cannot be caught. Only the
// platforms that need a display are judged (xcb by DISPLAY or -display,
// Wayland by WAYLAND_DISPLAY or its default socket, Qt's default by either);
// any other, offscreen among them, is left to Qt.
namespace DisplayCheck {

using Environment = std::function<QByteArray(const char *name)>;

// `qtArguments` as QApplication gets them (-platform, -display, …).
bool reachable(const QStringList &qtArguments, const Environment &environment);

} // namespace DisplayCheck
