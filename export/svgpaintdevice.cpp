/*
 * Turns painter calls into SVG path elements streamed to a QIODevice. QPainter fetches the engine
 * through paintEngine(); the engine's begin opens the root element, each visible draw adds one
 * path, and end closes the document. Shapes are mapped through the painter's transform before they
 * are written, so coordinates are already in document pixels. One device serves one painting,
 * since each begin starts a new document on the same stream, and the QIODevice must stay alive
 * throughout.
 */
#include "svgpaintdevice.h"

#include "figuremetadata.h"
#include "svgdocument.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <climits>
#include <cmath>
#include <utility>

namespace {

QString number(qreal value)
{
    // Thousandths of a pixel: finer than any renderer places an edge.
    QString text = QString::number(std::round(value * 1000) / 1000, 'f', 3);
    // There are always three decimals at this point, so the trimming stops at the period: 2.500
    // becomes 2.5, and 100.000 becomes 100 rather than 1.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.0004 rounds to negative zero; a sign that survives the trimming
    // is dropped.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString colourText(const QColor &c)
{
    return SvgDocument::colour(c.red(), c.green(), c.blue());
}

// QPainterPath stores a cubic curve as three elements, a CurveTo and two CurveToData. Only the
// first gets a letter and the others a space, which yields one command with six numbers, as in M0
// 0C1 2 3 4 5 6.
QString pathData(const QPainterPath &path)
{
    QString d;
    d.reserve(qsizetype(path.elementCount()) * 16);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M');
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L');
            break;
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C');
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ');
            break;
        }
        d += number(e.x) + QLatin1Char(' ') + number(e.y);
    }
    return d;
}

} // namespace

// The base class breaks lines, rectangles, ellipses and text down into the draws overridden here.
// It claims all features so that QPainter passes transforms, pens and brushes on in the state
// instead of emulating them.
class SvgPaintEngine : public QPaintEngine
{
public:
    SvgPaintEngine(QSize size, QIODevice &device, std::optional<Setup> setup)
        : QPaintEngine(AllFeatures), m_size(size), m_setup(std::move(setup))
    {
        m_xml.setDevice(&device);
    }

    // The stream writer never resets its error, so one check at the end covers every earlier
    // write.
    bool ok() const { return !m_xml.hasError(); }

    // Returns true even if the device has already failed; the error stays in the stream writer and
    // comes out of end() and ok().
    bool begin(QPaintDevice * /*device*/) override
    {
        SvgDocument::begin(m_xml, m_size);
        if (m_setup)
            FigureMetadata::writeSvgMetadata(m_xml, *m_setup);
        return true;
    }

    bool end() override
    {
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return ok();
    }

    // Each draw reads the state it needs.
    void updateState(const QPaintEngineState & /*state*/) override {}

    void drawPath(const QPainterPath &path) override { write(state->transform().map(path), true); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // This also keeps points[0] below from being read when count is 0.
        if (count < 2)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        // A convex polygon fills alike under both rules, so only WindingMode needs the winding
        // one.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        write(state->transform().map(path), mode != PolylineMode);
    }

    // The figure draws no images.
    void drawPixmap(const QRectF & /*target*/, const QPixmap & /*pixmap*/,
                    const QRectF & /*source*/) override
    {}

    Type type() const override { return QPaintEngine::User; }

private:
    // Expects a path already mapped to document pixels. A polyline passes fillable as false,
    // because the painter may still have a brush set that must not fill it.
    void write(const QPainterPath &path, bool fillable)
    {
        const QBrush &brush = state->brush();
        const QPen &pen = state->pen();
        const bool fill = fillable && brush.style() != Qt::NoBrush;
        const bool stroke = pen.style() != Qt::NoPen;
        if ((!fill && !stroke) || path.isEmpty())
            return;
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), pathData(path));
        if (fill) {
            m_xml.writeAttribute(QStringLiteral("fill"), colourText(brush.color()));
            if (brush.color().alpha() < 255)
                m_xml.writeAttribute(QStringLiteral("fill-opacity"),
                                     number(brush.color().alphaF()));
            // SVG's default rule is nonzero, which matches Qt's winding fill, so only odd-even is
            // spelled out.
            if (path.fillRule() == Qt::OddEvenFill)
                m_xml.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
        } else {
            // Without this attribute SVG would fill the shape black.
            m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        }
        if (stroke)
            writeStroke(pen);
    }

    // The path is already mapped, so the pen width has to be scaled separately. The root of the
    // determinant is the mean scale: at a scale of 2 both ways the determinant is 4, and a pen of
    // 1.5 is written as 3. A cosmetic pen ignores the transform and is at least 1 wide, so width 0
    // becomes 1.
    void writeStroke(const QPen &pen)
    {
        const QTransform &t = state->transform();
        // Pens scale with the painter's transform, which here never shears.
        const qreal width = pen.isCosmetic() ? std::max<qreal>(pen.widthF(), 1)
                                             : pen.widthF() * std::sqrt(std::fabs(t.determinant()));
        m_xml.writeAttribute(QStringLiteral("stroke"), colourText(pen.color()));
        if (pen.color().alpha() < 255)
            m_xml.writeAttribute(QStringLiteral("stroke-opacity"), number(pen.color().alphaF()));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), number(width));
        switch (pen.capStyle()) {
        case Qt::FlatCap:
            break; // SVG's default, butt
        case Qt::SquareCap:
            m_xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("square"));
            break;
        default:
            m_xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
            break;
        }
        switch (pen.joinStyle()) {
        case Qt::BevelJoin:
            m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
            break;
        case Qt::RoundJoin:
            m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
            break;
        // Miter is SVG's default join, so only the limit is written.
        default:
            m_xml.writeAttribute(QStringLiteral("stroke-miterlimit"), number(pen.miterLimit()));
            break;
        }
        if (pen.style() != Qt::SolidLine) {
            // Qt's dashes are in pen widths, SVG's in the document's units.
            const qreal unit = std::max<qreal>(width, 1);
            QStringList dashes;
            for (const qreal dash : pen.dashPattern())
                dashes << number(dash * unit);
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), dashes.join(QLatin1Char(' ')));
            if (pen.dashOffset() != 0)
                m_xml.writeAttribute(QStringLiteral("stroke-dashoffset"),
                                     number(pen.dashOffset() * unit));
        }
    }

    QSize m_size;
    QXmlStreamWriter m_xml;
    // The engine's own copy, since begin needs it after the constructor's argument may be gone.
    std::optional<Setup> m_setup;
};

SvgPaintDevice::SvgPaintDevice(QSize size, QIODevice &device, const std::optional<Setup> &setup)
    : m_size(size), m_engine(std::make_unique<SvgPaintEngine>(size, device, setup))
{}

// Defined here because the header only declares SvgPaintEngine, and unique_ptr needs the complete
// type to delete it.
SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine *SvgPaintDevice::paintEngine() const
{
    return m_engine.get();
}

bool SvgPaintDevice::ok() const
{
    return m_engine->ok();
}

// Millimetres and dots per inch must agree, as fonts sized in points are scaled by them. At 96
// dots per inch a width of 960 pixels reports 254 mm, and 12 points come to 16 pixels.
int SvgPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 96);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this metric as fixed point, so a ratio of 1 is the scale factor itself.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
