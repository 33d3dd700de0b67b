/*
 * Writes the opening of an SVG document and formats its colours, for writers that then add their
 * own elements through the same stream.
 */
#include "svgdocument.h"

#include <QXmlStreamWriter>

namespace SvgDocument {

void begin(QXmlStreamWriter &xml, QSize size)
{
    const QString width = QString::number(size.width());
    const QString height = QString::number(size.height());
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    // One user unit is one pixel, as the box repeats the size. The root's start tag is still open
    // on return, so a caller can add attributes first.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width, height));
}

QString colour(int red, int green, int blue)
{
    // Components must lie in 0 to 255 to fill two digits each: 255, 128, 0 gives #ff8000.
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'));
}

} // namespace SvgDocument
