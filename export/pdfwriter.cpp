/*
 * Writes a picture on a single PDF page by painting it through QPdfWriter. The page comes from the
 * style or from the caller, and the figure either fills its printable area or is fitted inside it.
 * The screen style is painted under a scaled painter, the report style straight into the target
 * rectangle.
 */
#include "pdfwriter.h"

#include "figuremetadata.h"
#include "picturerenderer.h"
#include "reportlayers.h"
#include "reportrenderer.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

QPageLayout pageOf(QSize points)
{
    // ExactMatch keeps Qt from swapping the size for a standard one close to it. Portrait leaves
    // width and height as given, even for a wide figure.
    return {QPageSize(QSizeF(points), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()};
}

} // namespace

namespace PdfWriter {

QString title()
{
    return QStringLiteral("Interference of two cosine waves");
}

Page pageOf(ExportStyle style, const ExportPicture &picture)
{
    if (style == ExportStyle::Screen)
        return {::pageOf(picture.logicalSize)};
    QPageLayout layout = picture.reportPage.value_or(::pageOf(picture.reportSize));
    // A page asked for keeps its size and orientation but loses its margins.
    layout.setMargins(QMarginsF());
    return {layout};
}

QRectF fitted(QSizeF figure, const QRectF &area)
{
    // 969 x 600 in an area of 842 x 595 is limited by the width: it becomes 842 x 521.4, with
    // about 36.8 left above and below.
    const QSizeF scaled = figure.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), scaled);
    rect.moveCenter(area.center());
    return rect;
}

bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device)
{
    return write(style, picture, device, pageOf(style, picture));
}

bool write(ExportStyle style, const ExportPicture &picture, QIODevice &device, const Page &page)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("wave-interference"));
    writer.setTitle(title());
    // Has to follow setTitle, as the packet repeats the writer's title.
    if (picture.setup)
        writer.setDocumentXmpMetadata(FigureMetadata::xmp(writer.title(), *picture.setup));
    writer.setResolution(page.resolution);
    // The page must be settled before the painter begins, which starts the first page.
    if (!writer.setPageLayout(page.layout))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(),
                      QSizeF(writer.pageLayout().paintRectPixels(page.resolution).size()));
    const QSizeF figure(style == ExportStyle::Screen ? picture.logicalSize : picture.reportSize);
    const QRectF target = page.keepShape ? fitted(figure, area) : area;
    if (style == ExportStyle::Screen) {
        // At 72 dots per inch the default page gives a scale of 1, at 720 a scale of 10.
        // Translating first keeps the offset in page units.
        const qreal scale = target.width() / figure.width();
        painter.translate(target.topLeft());
        painter.scale(scale, target.height() / figure.height());
        // Pens and dots on the page's own grid: a one-pixel pen as wide as
        // one pixel of the figure, not one dot.
        PictureRenderer::render(painter, picture.displayList, figure, scale, picture.layers,
                                picture.span);
    } else {
        ReportRenderer::render(painter, picture.displayList, target,
                               ReportLayers::options(picture.displayList, picture.layers,
                                                     picture.span, picture.detail));
    }
    // Ending the painter completes the document, so its result counts too.
    return painter.end();
}

} // namespace PdfWriter
