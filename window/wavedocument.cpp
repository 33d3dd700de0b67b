/*
 * Holds the state that the views share and tells them of changes by signals. Two records of the
 * plot inputs are kept: m_pressed for the last press and m_drawn for the last press that drew. The
 * view and playback setters signal only a real change, so setting the same value again from a slot
 * causes no loop.
 */
#include "wavedocument.h"

#include "formlayout.h"
#include "setuppicture.h"

#include <utility>

WaveDocument::WaveDocument(QObject *parent)
    : QObject(parent), m_surface(QSizeF(FormLayout::plotSize()))
{}

void WaveDocument::pictureDrawn()
{
    emit pictureChanged();
}

namespace {

// A description belongs to the inputs it was set for: changed inputs drop it, a repeated press
// keeps it. The comparison has to come before the assignments.
void record(Setup &setup, const std::array<QString, 5> &texts, const std::array<bool, 2> &waves)
{
    if (setup.texts != texts || setup.waves != waves)
        setup.description.clear();
    setup.texts = texts;
    setup.waves = waves;
}

} // namespace

// If A draws and then B does not, m_pressed holds B while m_drawn stays at A.
void WaveDocument::plotPressed(const std::array<QString, 5> &texts,
                               const std::array<bool, 2> &waves, bool drew)
{
    record(m_pressed, texts, waves);
    if (drew)
        record(m_drawn, texts, waves);
}

// The drawn record takes the description only when its inputs match the last press, so an older
// picture is not given a sentence about other values.
void WaveDocument::setDescription(const QString &description)
{
    m_pressed.description = description;
    if (m_drawn.texts == m_pressed.texts && m_drawn.waves == m_pressed.waves)
        m_drawn.description = description;
}

Setup WaveDocument::setup() const
{
    Setup setup = m_pressed;
    SetupPicture::setViews(setup, m_layers, m_style, m_span);
    setup.detail = reportDetail().has_value();
    return setup;
}

Setup WaveDocument::pictureSetup() const
{
    Setup setup = m_drawn;
    SetupPicture::setViews(setup, m_layers, m_style, m_span);
    setup.detail = reportDetail().has_value();
    return setup;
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

// The wish in m_detailShown outlasts a change of style or span; it takes effect only with the
// report style and a zoomed span. Setups store this outcome, not the wish.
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
    // An empty optional differs from 0.0, so a playhead appearing at the very start is signalled
    // too.
    if (std::exchange(m_playhead, seconds) != seconds)
        emit playheadChanged();
}
