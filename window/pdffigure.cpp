/*
 * Writes a figure as a single PDF page to a device the caller supplies. The resolution and layout
 * are set before the painter begins, because the page starts there and the printable area in
 * pixels follows from both.
 */
#include "pdffigure.h"

#include "form1.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PdfFigure {

QPageLayout defaultLayout()
{
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
            QPageLayout::Millimeter};
}

bool write(const DisplayList &picture, FigureStyle style, QIODevice &device,
           const QPageLayout &layout, int resolution, const PictureLayers &layers)
{
    QPdfWriter writer(&device);
    writer.setResolution(resolution);
    if (!writer.setPageLayout(layout))
        return false;
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(QString::fromLatin1(Form1::Caption));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(), QSizeF(writer.pageLayout().paintRectPixels(resolution).size()));
    // By default the area is 277 by 190 mm, about 13,090 by 8,980 pixels at 1200 dpi.
    Figure::draw(painter, picture, Figure::fitted(Figure::size(style), area), style, layers);
    // Ending the painter finishes the document, so a failure here counts too.
    return painter.end();
}

} // namespace PdfFigure
