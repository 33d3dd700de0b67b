#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file so that no partial one is ever left: through a temporary
// file beside it that replaces the target only once complete. A target that
// exists but is not a regular file (a device, a pipe) is written to as it
// is; replacing it would swap the node for a regular file.
namespace SafeFile {

using Writer = std::function<bool(QIODevice &device)>;

// Empty on success, otherwise the system's reason.
QString write(const QString &path, const Writer &writer);

} // namespace SafeFile
