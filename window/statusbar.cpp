#include "statusbar.h"

#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr const char *WholeText = "wholeText";

void elide(QLabel *entry)
{
    const QString whole = entry->property(WholeText).toString();
    const int width = entry->contentsRect().width();
    entry->setText(width > 0 ? entry->fontMetrics().elidedText(whole, Qt::ElideRight, width)
                             : whole);
}

// An entry asks for the width of its whole text and takes what the bar can
// give, down to a few letters: no text widens the window, and a short one
// leaves the width to the others.
class Entry : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        const QString whole = property(WholeText).toString();
        const QMargins margins = contentsMargins();
        return {fontMetrics().horizontalAdvance(whole) + margins.left() + margins.right() +
                    2 * margin() + 1,
                QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(QStringLiteral("Wxyz…")),
                QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        elide(this);
    }
};

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::messageShown);
}

QLabel *StatusBar::addEntry(const char *name, int stretch, bool permanent)
{
    auto *entry = new Entry(this);
    entry->setObjectName(QLatin1String(name));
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
    entry->updateGeometry();
    showEntries();
    // Laid out at once, so that what shows is the new text in its new width.
    if (QLayout *entries = layout())
        entries->activate();
    for (QLabel *each : m_entries)
        elide(each);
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
