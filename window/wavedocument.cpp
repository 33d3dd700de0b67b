#include "wavedocument.h"

#include "formlayout.h"

#include <utility>

WaveDocument::WaveDocument(QObject *parent)
    : QObject(parent), m_surface(QSizeF(FormLayout::plotSize()))
{}

void WaveDocument::pictureDrawn()
{
    emit pictureChanged();
}

void WaveDocument::setTrueCurve(bool shown)
{
    if (std::exchange(m_layers.trueCurve, shown) != shown)
        emit layersChanged();
}

void WaveDocument::setEnvelope(bool shown)
{
    if (std::exchange(m_layers.envelope, shown) != shown)
        emit layersChanged();
}

void WaveDocument::setMarkers(const std::vector<Marker> &markers)
{
    if (m_layers.markers == markers)
        return;
    m_layers.markers = markers;
    emit layersChanged();
}

void WaveDocument::setSpan(const TimeSpan &span)
{
    if (std::exchange(m_span, span) != span)
        emit spanChanged();
}

void WaveDocument::setStyle(ExportStyle style)
{
    if (std::exchange(m_style, style) != style)
        emit styleChanged();
}

void WaveDocument::setDetailShown(bool shown)
{
    if (std::exchange(m_detailShown, shown) != shown)
        emit detailShownChanged();
}

std::optional<TimeSpan> WaveDocument::reportDetail() const
{
    if (m_detailShown && m_style == ExportStyle::Report && !m_span.isWhole())
        return m_span;
    return std::nullopt;
}

void WaveDocument::setPlaying(const QString &sentence)
{
    if (std::exchange(m_playing, sentence) != sentence)
        emit playingChanged();
}

void WaveDocument::setPlayhead(std::optional<double> seconds)
{
    if (std::exchange(m_playhead, seconds) != seconds)
        emit playheadChanged();
}
