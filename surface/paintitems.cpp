#include "paintitems.h"

#include "displaylist.h"
#include "pixelgrid.h"
#include "scalemap.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Kind = DrawOperation::Kind;

QRectF strokeBounds(const PaintStroke &stroke)
{
    double left = stroke.points.front().x();
    double right = left;
    double top = stroke.points.front().y();
    double bottom = top;
    for (const QPointF &p : stroke.points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // A square cap reaches half the pen past each end.
    const double half = stroke.deviceWidth / 2.0;
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-half, -half, half, half);
}

class Painter
{
public:
    Painter(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
            const std::optional<TimeSpan> &span)
        : m_span(span), m_map(viewed(picture.startScale())), m_width(picture.startDrawWidth()),
          m_clip(PixelGrid::clipRect(logicalSize)), m_ratio(ratio), m_picture(picture)
    {}

    std::vector<PaintItem> run()
    {
        // The pen starts at the origin, where Cls (or a new surface) left it.
        for (const DrawOperation &op : m_picture.operations()) {
            switch (op.kind) {
            case Kind::Scale:
                // Points already gathered keep the scale they were mapped with.
                m_map = viewed(ScaleMap(op.x1, op.y1, op.x2, op.y2, m_map.pixels()));
                break;
            case Kind::Cls:
                m_items.clear();
                m_gathering = false;
                m_lastDot.reset();
                m_dotUnder.reset();
                m_penX = m_penY = 0.0f;
                break;
            case Kind::DrawWidth:
                m_width = op.width;
                m_gathering = false;
                m_dotUnder.reset();
                break;
            case Kind::PSet:
                dot(op.x, op.y);
                break;
            case Kind::Line:
                line(op.x, op.y, op.colour);
                break;
            }
        }
        return std::move(m_items);
    }

private:
    ScaleMap viewed(const ScaleMap &map) const
    {
        return m_span ? map.withX(m_span->start(), m_span->end()) : map;
    }

    void dot(float x, float y)
    {
        m_gathering = false;
        m_lastDot.reset();
        m_dotUnder.reset();
        const QPointF pixel = m_map.toPixel(x, y);
        m_penX = x;
        m_penY = y;
        if (!m_clip.contains(pixel))
            return;
        const QRect block = PixelGrid::dot(pixel, m_width, m_ratio);
        // The background colour on nothing but background changes nothing.
        if (m_picture.foreColour() == m_picture.backColour() && !paintedUnder(block))
            return;
        m_items.emplace_back(PaintDot{m_picture.foreColour(), block});
        m_lastDot = m_items.size() - 1;
    }

    void line(float x, float y, ColorWord colour)
    {
        const QPointF fromPixel = m_map.toPixel(m_penX, m_penY);
        const QPointF toPixel = m_map.toPixel(x, y);
        m_penX = x;
        m_penY = y;
        const auto part = PixelGrid::clipped(fromPixel, toPixel, m_clip);
        if (!part) {
            m_gathering = false;
            m_dotUnder.reset();
            return;
        }
        const QPointF from = PixelGrid::snapped(part->first, m_width, m_ratio);
        const QPointF to = PixelGrid::snapped(part->second, m_width, m_ratio);
        auto *stroke = m_gathering ? std::get_if<PaintStroke>(&m_items.back()) : nullptr;
        if (!stroke || stroke->colour != colour || stroke->points.back() != from) {
            m_items.emplace_back(
                PaintStroke{colour, m_width, PixelGrid::devicePenWidth(m_width, m_ratio), {from}});
            stroke = &std::get<PaintStroke>(m_items.back());
            m_gathering = true;
            // Only a stroke right after the dot can paint over it.
            m_dotUnder = m_lastDot && *m_lastDot + 2 == m_items.size() ? m_lastDot : std::nullopt;
            m_lastDot.reset();
        }
        stroke->points.push_back(to);
        if (m_dotUnder && to != stroke->points.front())
            coverDot(*stroke, to);
    }

    // The first segment of a stroke that goes anywhere decides whether the
    // dot under its start is painted over: it is when the stroke starts at
    // the dot's centre with the same pen, and either the pen is one device
    // pixel (the cosmetic stroker lights a line's first pixel) or the segment
    // runs along a pixel row or column (its square cap covers the block).
    void coverDot(const PaintStroke &stroke, QPointF next)
    {
        const std::size_t index = *std::exchange(m_dotUnder, std::nullopt);
        const auto &dot = std::get<PaintDot>(m_items[index]);
        const QPointF start = stroke.points.front();
        const bool straight = next.x() == start.x() || next.y() == start.y();
        if (dot.block.width() != stroke.deviceWidth || QRectF(dot.block).center() != start ||
            !(stroke.deviceWidth == 1 || straight))
            return;
        m_items.erase(m_items.begin() + std::ptrdiff_t(index));
    }

    // Whether anything painted since the erase may lie under the block.
    bool paintedUnder(const QRect &block) const
    {
        return std::any_of(m_items.begin(), m_items.end(), [&](const PaintItem &item) {
            return paintBounds(item).intersects(QRectF(block));
        });
    }

    std::optional<TimeSpan> m_span;
    ScaleMap m_map;
    int m_width;
    float m_penX = 0.0f;
    float m_penY = 0.0f;
    QRectF m_clip;
    qreal m_ratio;
    const DisplayList &m_picture;
    std::vector<PaintItem> m_items;
    bool m_gathering = false;              // the last item is a stroke a continuing segment extends
    std::optional<std::size_t> m_lastDot;  // the last item, when it is a dot
    std::optional<std::size_t> m_dotUnder; // a dot the stroke being gathered may cover
};

} // namespace

std::vector<PaintItem> paintItems(const DisplayList &picture, QSizeF logicalSize, qreal ratio,
                                  const std::optional<TimeSpan> &span)
{
    return Painter(picture, logicalSize, ratio, span).run();
}

QRectF paintBounds(const PaintItem &item)
{
    if (const auto *stroke = std::get_if<PaintStroke>(&item))
        return strokeBounds(*stroke);
    return {std::get<PaintDot>(item).block};
}
