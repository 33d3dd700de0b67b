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
// Asked of a target written to as it is, once opened and before anything is
// written to it (the descriptor is the open file's): a reason refuses it.
using Check = std::function<QString(int descriptor)>;

// Empty on success, otherwise the system's reason or the check's.
QString write(const QString &path, const Writer &writer, const Check &check = {});

} // namespace SafeFile
