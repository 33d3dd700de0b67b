/*
 * Maps formats and styles to and from their names, and sends a picture to the writer for its
 * format. The lookups by name compare against the functions that give the names, so each spelling
 * stands in one place. writeExport passes the device straight through, except for a PNG with a
 * setup, which is first completed in memory.
 */
#include "exportformat.h"

#include "csvwriter.h"
#include "displaylist.h"
#include "figuremetadata.h"
#include "pdfwriter.h"
#include "pngwriter.h"
#include "sound.h"
#include "svgwriter.h"
#include "wavwriter.h"

#include <QBuffer>
#include <QFileInfo>

std::optional<ExportFormat> exportFormatNamed(QStringView name)
{
    // A new format has to be added to this list as well as to exportSuffix, or its name is not
    // recognised. An empty name matches none.
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf,
                                      ExportFormat::Csv, ExportFormat::Wav})
        if (name.compare(exportSuffix(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfPath(const QString &path)
{
    // Only the text after the last dot counts: "a.b.PNG" is a PNG, and a name without a dot gives
    // no format.
    return exportFormatNamed(QFileInfo(path).suffix());
}

QString exportSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return QStringLiteral("png");
    case ExportFormat::Svg:
        return QStringLiteral("svg");
    case ExportFormat::Pdf:
        return QStringLiteral("pdf");
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Wav:
        break;
    }
    return QStringLiteral("wav");
}

QPageLayout defaultReportPage()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()};
}

std::optional<ExportStyle> exportStyleNamed(QStringView name)
{
    for (const ExportStyle style : {ExportStyle::Screen, ExportStyle::Report})
        if (name == exportStyleName(style))
            return style;
    return std::nullopt;
}

QString exportStyleName(ExportStyle style)
{
    return style == ExportStyle::Screen ? QStringLiteral("screen") : QStringLiteral("report");
}

bool writeExport(ExportFormat format, ExportStyle style, const ExportPicture &picture,
                 QIODevice &device)
{
    const bool report = style == ExportStyle::Report;
    switch (format) {
    case ExportFormat::Png: {
        const auto png = [&](QIODevice &to) {
            return report ? PngWriter::writeReport(picture, to) : PngWriter::write(picture, to);
        };
        if (!picture.setup)
            return png(device);
        // The setup's chunk goes in ahead of the end of the file, so the whole PNG is collected
        // before any of it reaches the device.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A failed PNG becomes an empty array, which pngWithSetup returns as it is; the isEmpty
        // test below then reports the failure.
        const QByteArray bytes = FigureMetadata::pngWithSetup(
            png(buffer) ? buffer.data() : QByteArray(), *picture.setup);
        return !bytes.isEmpty() && device.write(bytes) == bytes.size();
    }
    case ExportFormat::Svg:
        return report ? SvgWriter::writeReport(picture, device) : SvgWriter::write(picture, device);
    case ExportFormat::Pdf:
        return PdfWriter::write(style, picture, device);
    case ExportFormat::Csv:
        return CsvWriter::write(picture.displayList, device, picture.layers, picture.span);
    case ExportFormat::Wav:
        break;
    }
    const auto &values = picture.displayList.values();
    // A list without values has no sound to work out: the result is false and nothing is written.
    return values && WavWriter::write(Sound::of(*values), device, picture.setup);
}
