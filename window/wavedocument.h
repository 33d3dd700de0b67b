#pragma once

#include "exportformat.h"
#include "picturelayers.h"
#include "plotsurface.h"
#include "setup.h"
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

    // What the fields and check boxes held when Plot was last pressed, and
    // whether it drew: the window's defaults until then. A sentence about
    // them, from the setup they were opened from, holds until other values
    // are plotted.
    void plotPressed(const std::array<QString, 5> &texts, const std::array<bool, 2> &waves,
                     bool drew);
    void setDescription(const QString &description);
    // The values of the last Plot pressed and the views now: what Save
    // Setup… keeps.
    Setup setup() const;
    // The values the picture shown was drawn from and the views now: what a
    // file of the picture carries, so that it reopens as that picture.
    Setup pictureSetup() const;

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
    Setup m_pressed;
    Setup m_drawn;
    TimeSpan m_span;
    ExportStyle m_style = ExportStyle::Screen;
    bool m_detailShown = false;
    std::optional<double> m_playhead;
    QString m_playing;
};
