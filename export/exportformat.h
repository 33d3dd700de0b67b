#pragma once

#include "picturelayers.h"

#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

class DisplayList;
class QIODevice;

// The forms the picture can be written in, and the one entry point that
// picks the writer. Every writer reads the same display list.
enum class ExportFormat
{
    Png,
    Svg,
    Csv
};

// The picture a writer reads: what a surface has kept since it was last
// erased, the surface's logical size and, for the image, its device pixel
// ratio (logical pixels times the ratio are the image's pixels), and the
// layers it is drawn with (the CSV adds their columns).
struct ExportPicture
{
    const DisplayList &displayList;
    QSize logicalSize;
    double devicePixelRatio = 1.0;
    PictureLayers layers{};
};

// "png", "svg" or "csv" in any case.
std::optional<ExportFormat> exportFormatNamed(QStringView name);
// From the file name's extension.
std::optional<ExportFormat> exportFormatOfPath(const QString &path);
QString exportSuffix(ExportFormat format);

// Writes the picture to an open device; false when the device fails (its
// errorString() says why).
bool writeExport(ExportFormat format, const ExportPicture &picture, QIODevice &device);
