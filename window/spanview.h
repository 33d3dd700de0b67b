#pragma once

#include <QObject>
#include <QString>

class MainWindow;
class QLabel;
class SpanOverview;
class TimeSpan;

// What the status bar says of the span shown while zoomed: its times and
// how many times magnified ("span"), and beside it a strip that shows
// where it lies in the ten seconds. Nothing at the whole span.
class SpanView : public QObject
{
    Q_OBJECT

public:
    explicit SpanView(MainWindow *window);

    // "0.500 to 0.510 s shown, 1000×": as many decimals as tell the two
    // ends apart to a tenth of the span.
    static QString shownText(const TimeSpan &span);
    // The same as a sentence, for the plot area's description.
    static QString spokenText(const TimeSpan &span);

    SpanOverview *overview() const { return m_overview; }

private:
    void update();

    MainWindow *m_window;
    QLabel *m_span;
    SpanOverview *m_overview;
};
