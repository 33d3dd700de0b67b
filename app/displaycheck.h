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

// For a display that is named but does not answer, which only trying tells:
// until the next application object has its platform, Qt's platform
// warnings are held back, and where it then gives up (its fatal error, an
// abort) the sentence `failed` is written instead with the first of them as
// its %1, and the program exits with status 1. Once the platform is there
// the warnings held back are written as they came.
void sayWhyNoPlatform(const QString &failed);

} // namespace DisplayCheck
