/*
 * Words the span of time shown and keeps the status bar's entry and strip in step with it. The
 * constructor and spanChanged both lead to update. The status text and the spoken sentence share
 * the same helpers, so their numbers agree.
 */
#include "spanview.h"

#include "mainwindow.h"
#include "spanoverview.h"
#include "statusbar.h"
#include "timespan.h"
#include "wavedocument.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Three decimals are the least; a narrow span that needs five gets 0.50000.
QString seconds(double value, const TimeSpan &span)
{
    return QString::number(value, 'f', std::max(3, span.decimalsToTell(10)));
}

// Below 100 three significant digits are kept, so 12.345 gives 12.3. Larger values are rounded to
// whole numbers, as the 'g' format would write 1000 as 1e+03.
QString magnification(const TimeSpan &span)
{
    const double times = span.magnification();
    return times >= 100 ? QString::number(std::round(times), 'f', 0)
                        : QString::number(times, 'g', 3);
}

} // namespace

SpanView::SpanView(MainWindow *window)
    : QObject(window), m_window(window), m_span(window->status()->addEntry("span", 0, true)),
      m_overview(new SpanOverview(window->document(), window->status()))
{
    m_overview->setObjectName(QStringLiteral("spanOverview"));
    m_overview->setAccessibleName(tr("Span shown"));
    window->status()->addPermanentWidget(m_overview);
    connect(&window->document(), &WaveDocument::spanChanged, this, &SpanView::update);
    update();
}

QString SpanView::shownText(const TimeSpan &span)
{
    //: The span of time the plot area shows, and how many times it is magnified.
    return tr("%1 to %2 s shown, %3×")
        .arg(seconds(span.start(), span), seconds(span.end(), span), magnification(span));
}

QString SpanView::spokenText(const TimeSpan &span)
{
    return tr("It shows %1 to %2 seconds, magnified %3 times.")
        .arg(seconds(span.start(), span), seconds(span.end(), span), magnification(span));
}

void SpanView::update()
{
    const TimeSpan &span = m_window->document().span();
    // An empty text makes the status bar hide the entry, so nothing shows at the whole span.
    m_window->status()->setEntryText(m_span, span.isWhole() ? QString() : shownText(span));
    m_overview->setVisible(!span.isWhole());
    m_overview->setAccessibleDescription(span.isWhole() ? QString() : shownText(span));
}
