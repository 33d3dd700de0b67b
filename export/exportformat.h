#pragma once

#include "picturelayers.h"
#include "reportrenderer.h"
#include "setup.h"
#include "timespan.h"

#include <QPageLayout>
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
    Pdf,
    Csv,
    Wav
};

// How an image shows the picture: as the plot area does, or as a figure for
// a report (ReportRenderer). The data are the same either way.
enum class ExportStyle
{
    Screen,
    Report
};

// The picture a writer reads: what a surface has kept since it was last
// erased, the surface's logical size and, for the image, its device pixel
// ratio (logical pixels times the ratio are the image's pixels), and the
// layers it is drawn with (the CSV adds their columns). The screen style is
// drawn at the surface's size; the report style at its own size in pixels,
// or for a PDF on a page (without one, on a page of as many points as the
// size has pixels). With a setup, every file but the CSV carries it; without
// one, the files are as they always were.
struct ExportPicture
{
    const DisplayList &displayList;
    QSize logicalSize;
    double devicePixelRatio = 1.0;
    PictureLayers layers{};
    QSize reportSize = ReportRenderer::DefaultSize;
    std::optional<QPageLayout> reportPage{};
    std::optional<Setup> setup{};
    // The stretch of the plot's time shown; the screen style and the CSV
    // take it.
    TimeSpan span{};
    // In the report style, a second frame of this stretch of the span.
    std::optional<TimeSpan> detail{};
};

// The report style's page when none is asked for: A4, landscape.
QPageLayout defaultReportPage();

// "png", "svg", "pdf", "csv" or "wav" in any case.
std::optional<ExportFormat> exportFormatNamed(QStringView name);
// From the file name's extension.
std::optional<ExportFormat> exportFormatOfPath(const QString &path);
QString exportSuffix(ExportFormat format);

// "screen" or "report".
std::optional<ExportStyle> exportStyleNamed(QStringView name);
QString exportStyleName(ExportStyle style);

// Writes the picture to an open device; false when the device fails (its
// errorString() says why). The report style needs fonts, and so an
// application object; the screen style and the CSV need none.
bool writeExport(ExportFormat format, ExportStyle style, const ExportPicture &picture,
                 QIODevice &device);
