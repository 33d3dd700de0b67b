#include "pdfwriter.h"

#include "figuremetadata.h"
#include "picturerenderer.h"
#include "reportlayers.h"
#include "reportrenderer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// A logical pixel to a point: the painter's units are the page's own.
constexpr int UnitsPerInch = 72;

QPageLayout pageOf(QSize points)
{
    return {QPageSize(QSizeF(points), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()};
}

} // namespace

namespace PdfWriter {

bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device)
{
    QPageLayout page =
        pageOf(style == ExportStyle::Screen ? picture.logicalSize : picture.reportSize);
    if (style == ExportStyle::Report && picture.reportPage)
        page = *picture.reportPage;
    page.setMargins(QMarginsF());

    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("wave-interference"));
    writer.setTitle(QStringLiteral("Interference of two cosine waves"));
    if (picture.setup)
        writer.setDocumentXmpMetadata(FigureMetadata::xmp(writer.title(), *picture.setup));
    writer.setResolution(UnitsPerInch);
    if (!writer.setPageLayout(page))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    if (style == ExportStyle::Screen)
        PictureRenderer::render(painter, picture.displayList, QSizeF(picture.logicalSize), 1.0,
                                picture.layers);
    else
        ReportRenderer::render(painter, picture.displayList, QRectF(page.fullRectPoints()),
                               ReportLayers::options(picture.displayList, picture.layers));
    return painter.end();
}

} // namespace PdfWriter
