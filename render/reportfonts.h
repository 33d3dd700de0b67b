#pragma once

#include "reportdesign.h"
#include "richtext.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

class QPainter;

namespace ReportRenderer {

// The report's two fonts, Liberation Sans unhinted at the design's size and
// its superscripts', and their measures of a rich text.
class Fonts
{
public:
    explicit Fonts(bool markers)
        : m_base(font(FontSize, markers)), m_small(font(SuperscriptSize, markers)),
          m_baseMetrics(m_base), m_smallMetrics(m_small)
    {}

    const QFont &of(const Run &run) const { return run.superscript ? m_small : m_base; }
    qreal width(const RichText &text) const
    {
        qreal w = 0;
        for (const Run &run : text)
            w += metrics(run).horizontalAdvance(run.text);
        return w;
    }
    // Above the baseline, a superscript's raise included.
    qreal ascent(const RichText &text) const
    {
        qreal a = m_baseMetrics.ascent();
        for (const Run &run : text)
            if (run.superscript)
                a = std::max(a, SuperscriptRaise + m_smallMetrics.ascent());
        return a;
    }
    qreal descent() const { return m_baseMetrics.descent(); }
    qreal lineHeight() const { return m_baseMetrics.ascent() + m_baseMetrics.descent(); }
    // The tallest a number's text can be, exponent and all.
    qreal numberHeight() const
    {
        return std::max(m_baseMetrics.ascent(), SuperscriptRaise + m_smallMetrics.ascent()) +
               descent();
    }

private:
    const QFontMetricsF &metrics(const Run &run) const
    {
        return run.superscript ? m_smallMetrics : m_baseMetrics;
    }

    static QFont font(int pixels, bool markers)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(pixels);
        // Unhinted, the text's measures scale with it: the layout worked at
        // 13 pixels holds at any size and on any device, PDF included.
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(true);
        if (markers)
            f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }

    QFont m_base;
    QFont m_small;
    QFontMetricsF m_baseMetrics;
    QFontMetricsF m_smallMetrics;
};

// The text at its place, each run in its font, a superscript raised.
void drawText(QPainter &painter, const PlacedText &placed, const Fonts &fonts);

} // namespace ReportRenderer
