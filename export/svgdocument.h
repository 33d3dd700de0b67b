#pragma once

#include <QSize>
#include <QString>

class QXmlStreamWriter;

// What every SVG the program writes has in common: the document's start and
// its root element in pixels, and colours as #rrggbb.
namespace SvgDocument {

// Starts the document and opens the root element; the caller closes it.
void begin(QXmlStreamWriter &xml, QSize size);

QString colour(int red, int green, int blue);

} // namespace SvgDocument
