#include "svgwriter.h"

#include "displaylist.h"
#include "pixelgrid.h"
#include "plotsurface.h"

#include <QIODevice>
#include <QPolygonF>
#include <QXmlStreamWriter>

#include <array>
#include <charconv>
#include <variant>
#include <vector>

namespace {

// The plot area's fore colour, which its dots are drawn in.
constexpr ColorWord DotColour = RGB(0, 0, 0);

struct Run
{
    ColorWord colour;
    int width;
    QPolygonF points;
};

struct Dot
{
    ColorWord colour;
    QRect block;
};

// Replays the display list and keeps what the raster surface would paint,
// in the order it would paint it.
class VectorSurface : public PlotSurface
{
public:
    explicit VectorSurface(QSizeF logicalSize)
        : PlotSurface(logicalSize), m_clip(PixelGrid::clipRect(logicalSize))
    {}

    const std::vector<std::variant<Run, Dot>> &items() const { return m_items; }

protected:
    void onScale(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) override {}
    void onCls() override
    {
        m_items.clear();
        m_run = nullptr;
    }
    void onDrawWidth(int /*width*/) override { m_run = nullptr; }
    void onPSet(float /*x*/, float /*y*/, QPointF pixel) override
    {
        m_run = nullptr;
        if (m_clip.contains(pixel))
            m_items.emplace_back(Dot{DotColour, PixelGrid::dot(pixel, drawWidth())});
    }
    void onLine(float /*x*/, float /*y*/, ColorWord colour, QPointF fromPixel,
                QPointF toPixel) override
    {
        const auto part = PixelGrid::clipped(fromPixel, toPixel, m_clip);
        if (!part) {
            m_run = nullptr;
            return;
        }
        const QPointF from = PixelGrid::snapped(part->first, drawWidth());
        const QPointF to = PixelGrid::snapped(part->second, drawWidth());
        if (!m_run || m_run->colour != colour || m_run->width != drawWidth() ||
            m_run->points.last() != from) {
            m_items.emplace_back(Run{colour, drawWidth(), QPolygonF{from}});
            m_run = &std::get<Run>(m_items.back());
        }
        m_run->points << to;
    }

private:
    QRectF m_clip;
    std::vector<std::variant<Run, Dot>> m_items;
    Run *m_run = nullptr; // the run a continuing segment extends
};

QString number(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString colourText(ColorWord c)
{
    return QStringLiteral("#%1%2%3")
        .arg(redOf(c), 2, 16, QLatin1Char('0'))
        .arg(greenOf(c), 2, 16, QLatin1Char('0'))
        .arg(blueOf(c), 2, 16, QLatin1Char('0'));
}

QString pointsText(const QPolygonF &points)
{
    QString text;
    text.reserve(points.size() * 12);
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
    VectorSurface surface{QSizeF(picture.logicalSize)};
    surface.replay(picture.displayList);

    const QString width = QString::number(picture.logicalSize.width());
    const QString height = QString::number(picture.logicalSize.height());
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width, height));
    // The image has no antialiasing; asking for none keeps a rendering on
    // the same pixels.
    xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));

    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000000"));

    for (const auto &item : surface.items()) {
        if (const auto *run = std::get_if<Run>(&item)) {
            xml.writeEmptyElement(QStringLiteral("polyline"));
            xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            xml.writeAttribute(QStringLiteral("stroke"), colourText(run->colour));
            xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(run->width));
            xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("square"));
            // A miter at a sharp turn would reach past the pixels the image
            // lights there; a bevel stays within them.
            xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
            xml.writeAttribute(QStringLiteral("points"), pointsText(run->points));
        } else {
            const Dot &dot = std::get<Dot>(item);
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

} // namespace SvgWriter
