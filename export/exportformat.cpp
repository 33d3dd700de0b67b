#include "exportformat.h"

#include "csvwriter.h"
#include "displaylist.h"
#include "pngwriter.h"
#include "sound.h"
#include "svgwriter.h"
#include "wavwriter.h"

#include <QFileInfo>

std::optional<ExportFormat> exportFormatNamed(QStringView name)
{
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Csv, ExportFormat::Wav})
        if (name.compare(exportSuffix(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfPath(const QString &path)
{
    return exportFormatNamed(QFileInfo(path).suffix());
}

QString exportSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return QStringLiteral("png");
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Wav:
        break;
    }
    return QStringLiteral("wav");
}

bool writeExport(ExportFormat format, const ExportPicture &picture, QIODevice &device)
{
    switch (format) {
    case ExportFormat::Png:
        return PngWriter::write(picture, device);
    case ExportFormat::Svg:
        return SvgWriter::write(picture, device);
    case ExportFormat::Csv:
        return CsvWriter::write(picture.displayList, device);
    case ExportFormat::Wav:
        break;
    }
    const auto &values = picture.displayList.values();
    return values && WavWriter::write(Sound::of(*values), device);
}
