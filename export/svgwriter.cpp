/*
 * Writes a picture as SVG in two ways. The plain one takes the paint items at a ratio of 1 and
 * spells out each as an element over a background rectangle; the report one lets ReportRenderer
 * paint on an SvgPaintDevice, which emits paths. Both stream as they go and report a stream error
 * at the end, so after a false return the device may already hold part of a document.
 */
#include "svgwriter.h"

#include "displaylist.h"
#include "figuremetadata.h"
#include "paintitems.h"
#include "picturelayers.h"
#include "reportlayers.h"
#include "reportrenderer.h"
#include "svgdocument.h"
#include "svgpaintdevice.h"

#include <QIODevice>
#include <QPainter>
#include <QXmlStreamWriter>

#include <array>
#include <charconv>
#include <variant>
#include <vector>

namespace {

// Without a precision, to_chars gives the shortest text that reads back as the same double, so
// coordinates are not rounded, and the locale plays no part. Such text has at most 24 characters,
// so the buffer of 32 cannot run out.
QString number(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString colourText(ColorWord c)
{
    return SvgDocument::colour(redOf(c), greenOf(c), blueOf(c));
}

// Gives x,y pairs parted by spaces, as in 0,0 10.5,3; no points give an empty text.
QString pointsText(const std::vector<QPointF> &points)
{
    QString text;
    text.reserve(qsizetype(points.size()) * 12);
    for (const QPointF &p : points) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += number(p.x()) + QLatin1Char(',') + number(p.y());
    }
    return text;
}

} // namespace

namespace SvgWriter {

bool write(const ExportPicture &picture, QIODevice &device)
{
    const std::vector<PaintItem> items = layeredItems(
        picture.displayList, QSizeF(picture.logicalSize), 1.0, picture.layers, picture.span);

    const QString width = QString::number(picture.logicalSize.width());
    const QString height = QString::number(picture.logicalSize.height());
    QXmlStreamWriter xml(&device);
    // The root's start tag is still open after this call. The attribute below must come before the
    // metadata or any child element, which would close the tag.
    SvgDocument::begin(xml, picture.logicalSize);
    // The image has no antialiasing; asking for none keeps a rendering on
    // the same pixels.
    xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
    if (picture.setup)
        FigureMetadata::writeSvgMetadata(xml, *picture.setup);

    // SVG paints in document order, so the background has to come before the items.
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    xml.writeAttribute(QStringLiteral("fill"), colourText(picture.displayList.backColour()));

    // The list's order is kept because later items cover earlier ones.
    for (const PaintItem &item : items) {
        if (const auto *run = std::get_if<PaintStroke>(&item)) {
            xml.writeEmptyElement(QStringLiteral("polyline"));
            xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            xml.writeAttribute(QStringLiteral("stroke"), colourText(run->colour));
            xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(run->deviceWidth));
            xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("square"));
            // A miter at a sharp turn would reach past the pixels the image
            // lights there; a bevel stays within them.
            xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
            xml.writeAttribute(QStringLiteral("points"), pointsText(run->points));
        } else {
            // Whatever is not a stroke must be a dot: with a further alternative in PaintItem,
            // std::get would throw here.
            const auto &dot = std::get<PaintDot>(item);
            xml.writeEmptyElement(QStringLiteral("rect"));
            xml.writeAttribute(QStringLiteral("x"), QString::number(dot.block.x()));
            xml.writeAttribute(QStringLiteral("y"), QString::number(dot.block.y()));
            xml.writeAttribute(QStringLiteral("width"), QString::number(dot.block.width()));
            xml.writeAttribute(QStringLiteral("height"), QString::number(dot.block.height()));
            xml.writeAttribute(QStringLiteral("fill"), colourText(dot.colour));
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}

bool writeReport(const ExportPicture &picture, QIODevice &device)
{
    // Declared before the painter so that it is destroyed after it; a painter must not outlive its
    // device.
    SvgPaintDevice svg(picture.reportSize, device, picture.setup);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    ReportRenderer::render(
        painter, picture.displayList, QRectF(QPointF(0, 0), QSizeF(picture.reportSize)),
        ReportLayers::options(picture.displayList, picture.layers, picture.span, picture.detail));
    // The order matters: end() writes the closing tags, and only then does ok() speak for the
    // whole document.
    return painter.end() && svg.ok();
}

} // namespace SvgWriter
