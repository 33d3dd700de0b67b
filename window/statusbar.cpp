#include "statusbar.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr const char *WholeText = "wholeText";

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::messageShown);
}

QLabel *StatusBar::addEntry(const char *name, int stretch, bool permanent)
{
    auto *entry = new QLabel(this);
    entry->setObjectName(QLatin1String(name));
    // No width of its own, so that no text widens the window.
    entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (permanent)
        addPermanentWidget(entry, stretch);
    else
        addWidget(entry, stretch);
    m_entries.append(entry);
    entry->hide();
    return entry;
}

QString StatusBar::entryText(const QLabel *entry)
{
    return entry->property(WholeText).toString();
}

void StatusBar::setEntryText(QLabel *entry, const QString &text)
{
    entry->setProperty(WholeText, text);
    entry->setToolTip(text);
    entry->setAccessibleName(text);
    entry->setAccessibleDescription(text);
    showEntries();
}

void StatusBar::elide(QLabel *entry) const
{
    const QString whole = entryText(entry);
    const int width = entry->contentsRect().width();
    entry->setText(width > 0 ? entry->fontMetrics().elidedText(whole, Qt::ElideRight, width)
                             : whole);
}

void StatusBar::showEntries()
{
    const bool message = !currentMessage().isEmpty();
    for (QLabel *entry : m_entries) {
        entry->setVisible(!message && !entryText(entry).isEmpty());
        elide(entry);
    }
}

void StatusBar::messageShown(const QString &message)
{
    setToolTip(message);
    setAccessibleDescription(message);
    showEntries();
    update();
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    for (QLabel *entry : m_entries)
        elide(entry);
}

QRect StatusBar::messageRect() const
{
    // As Qt's own bar places its message, before the size grip.
    QRect rect = contentsRect().adjusted(6, 0, -6, 0);
    if (isSizeGripEnabled() && !window()->isMaximized())
        rect.setRight(rect.right() - style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this));
    return rect;
}

QString StatusBar::shownMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRect().width());
}

void StatusBar::paintEvent(QPaintEvent *event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // Every entry is hidden while a message shows: only the message is drawn,
    // elided where Qt's bar would cut it.
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownMessage());
}
