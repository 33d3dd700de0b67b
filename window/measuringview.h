#pragma once

#include <QObject>

class MainWindow;
class QAction;
class QLabel;

// The main window's part in measuring the picture: View ▸ True Curve and
// View ▸ Envelope (off at start), Place Marker and Clear Markers, and what
// the status bar says of the picture after each Plot and change: that a
// wave is too fast for its samples, why the envelope is missing, the beat,
// and the markers' times.
class MeasuringView : public QObject
{
    Q_OBJECT

public:
    explicit MeasuringView(MainWindow *window);

    QAction *trueCurveAction() const { return m_trueCurve; }
    QAction *envelopeAction() const { return m_envelope; }
    QAction *placeMarkerAction() const { return m_placeMarker; }
    QAction *clearMarkersAction() const { return m_clearMarkers; }

    // What the status bar says: on its left ("notice"), and on its right the
    // markers ("markers") and the beat ("beat"), the labels' names. Empty
    // when there is nothing to say.
    QString notice() const;
    QString markersText() const;
    QString beatText() const;

private:
    void update();
    // What the picture itself calls for: its samples, the envelope.
    QString pictureNotice() const;

    MainWindow *m_window;
    QAction *m_trueCurve;
    QAction *m_envelope;
    QAction *m_placeMarker;
    QAction *m_clearMarkers;
    QLabel *m_notice;
    QLabel *m_markers;
    QLabel *m_beat;
};
