#pragma once

#include "timespan.h"

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <optional>

class QAction;
class QRubberBand;
class QWidget;
class WaveDocument;

// Zooming and panning the plot area's time. The wheel zooms about the
// pointer's time, Shift+wheel and a horizontal wheel pan, a middle-button
// drag pans and a Ctrl+drag zooms to the span dragged. With the plot area
// focused, + and − zoom about the middle, Home and End go to the start and
// the end, Ctrl+Left and Ctrl+Right pan by a tenth of the span and 0 shows
// the whole ten seconds; Zoom In, Zoom Out and Whole Span do the same from
// the menus. Wheel turns that come faster than frames are added up and
// taken at the next frame. The pointer's moves still reach the plot area,
// so the readout follows them.
class ZoomTool : public QObject
{
    Q_OBJECT

public:
    ZoomTool(WaveDocument &document, QWidget *plot);

    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QAction *wholeSpanAction() const { return m_wholeSpan; }

    // What one step of Zoom In or a wheel's notch does to the span's width.
    static constexpr double StepFactor = 0.5;
    static constexpr double NotchFactor = 0.8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double timeAt(double x) const;
    void show(const TimeSpan &span);
    bool key(int key, Qt::KeyboardModifiers modifiers);
    void takeWheel();

    WaveDocument &m_document;
    // The plot area, kept apart from the window: while the window is being
    // destroyed, events still reach the filter.
    QWidget *m_plot;
    QAction *m_zoomIn;
    QAction *m_zoomOut;
    QAction *m_wholeSpan;
    // Wheel turns not yet taken: the zoom's factor about a time, and a pan
    // in spans' widths.
    QTimer m_frame;
    double m_pendingFactor = 1.0;
    double m_pendingAbout = 0.0;
    double m_pendingPan = 0.0;
    // A drag: where it began, in logical pixels, and the span then.
    std::optional<double> m_panFrom;
    std::optional<double> m_zoomFrom;
    TimeSpan m_dragSpan;
    QRubberBand *m_band = nullptr;
};
