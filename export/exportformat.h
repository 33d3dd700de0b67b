#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

class DisplayList;
class QIODevice;

// The forms the picture can be written in, and the one entry point that
// picks the writer. Every writer reads the same display list; the sound is
// worked out from the values it was drawn from.
enum class ExportFormat
{
    Png,
    Svg,
    Csv,
    Wav
};

// The picture a writer reads: what a surface has kept since it was last
// erased, the surface's logical size and, for the image, its device pixel
// ratio (logical pixels times the ratio are the image's pixels).
struct ExportPicture
{
    const DisplayList &displayList;
    QSize logicalSize;
    double devicePixelRatio = 1.0;
};

// "png", "svg", "csv" or "wav" in any case.
std::optional<ExportFormat> exportFormatNamed(QStringView name);
// From the file name's extension.
std::optional<ExportFormat> exportFormatOfPath(const QString &path);
QString exportSuffix(ExportFormat format);

// Writes the picture to an open device; false when the device fails (its
// errorString() says why).
bool writeExport(ExportFormat format, const ExportPicture &picture, QIODevice &device);
