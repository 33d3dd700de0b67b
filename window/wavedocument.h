#pragma once

#include "exportformat.h"
#include "picturelayers.h"
#include "plotsurface.h"
#include "timespan.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// What the window shows and works on, apart from every widget: the surface
// Plot draws on and the picture it keeps, the layers the picture is shown
// with (the true curve, the envelope, the markers), the style it is saved,
// copied and exported in, and what the sound is doing with it. The form
// writes into it; the plot area, the status bar, the menus, the sound, the
// accessible description and the writers follow its signals.
class WaveDocument : public QObject
{
    Q_OBJECT

public:
    explicit WaveDocument(QObject *parent = nullptr);

    // What Plot draws on, and what it keeps.
    PlotSurface &surface() { return m_surface; }
    const PlotSurface &surface() const { return m_surface; }
    const DisplayList &picture() const { return m_surface.displayList(); }
    // Plot drew on the surface (wholly, or in part before a refusal).
    void pictureDrawn();
    // A curve is drawn: there is something to save, copy, print or play.
    bool plotted() const { return picture().hasCurve(); }

    // None at start.
    const PictureLayers &layers() const { return m_layers; }
    void setTrueCurve(bool shown);
    void setEnvelope(bool shown);
    void setMarkers(const std::vector<Marker> &markers);

    // The stretch of time the plot area shows: the whole ten seconds at
    // start. A new Plot keeps it.
    const TimeSpan &span() const { return m_span; }
    void setSpan(const TimeSpan &span);

    // The screen's at start.
    ExportStyle style() const { return m_style; }
    void setStyle(ExportStyle style);

    // Whether a report figure shows the whole span with the span shown as
    // its detail: off at start.
    bool detailShown() const { return m_detailShown; }
    void setDetailShown(bool shown);
    // The report figure's detail: the span shown, when the detail is on in
    // the report style and the span is not the whole.
    std::optional<TimeSpan> reportDetail() const;
    // The time the report figure's first frame shows: the whole with a
    // detail, else the span shown.
    TimeSpan reportSpan() const { return reportDetail() ? TimeSpan() : m_span; }

    // While a sound plays: the time heard, in the plot's seconds, and the
    // sentence that says what it is.
    const std::optional<double> &playhead() const { return m_playhead; }
    const QString &playing() const { return m_playing; }
    void setPlaying(const QString &sentence);
    void setPlayhead(std::optional<double> seconds);

signals:
    void pictureChanged();
    // A layer was shown or hidden, or a marker moved.
    void layersChanged();
    void spanChanged();
    void styleChanged();
    void detailShownChanged();
    void playingChanged();
    void playheadChanged();

private:
    PlotSurface m_surface;
    PictureLayers m_layers;
    TimeSpan m_span;
    ExportStyle m_style = ExportStyle::Screen;
    bool m_detailShown = false;
    std::optional<double> m_playhead;
    QString m_playing;
};
