#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>
#include <QString>

// The main window's status bar. Its entries (the notice, the sound's line,
// the markers, the beat) are shown while they have something to say and
// no message of the bar's own shows: a message (a menu hint, "Saved …")
// has the whole width to itself while it lasts. What does not fit is
// elided, and the whole text is the tooltip and the accessible description,
// of an entry and of the bar while its message shows.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // A label named `name`, on the left or, when `permanent`, on the right.
    // Each asks for its whole text's width; `stretch` shares what is left.
    QLabel *addEntry(const char *name, int stretch, bool permanent);
    void setEntryText(QLabel *entry, const QString &text);
    // An entry's whole text, whatever its label shows.
    static QString entryText(const QLabel *entry);

    // The message as the bar shows it, elided to its width.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void messageShown(const QString &message);
    void showEntries();
    QRect messageRect() const;

    QList<QLabel *> m_entries;
};
