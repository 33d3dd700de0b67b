#pragma once

#include <QMenu>

// File ▸ Open Recent: the recent files, filled in each time it is shown, and
// Clear Menu. Choosing a file asks for it to be opened.
class RecentMenu : public QMenu
{
    Q_OBJECT

public:
    explicit RecentMenu(QWidget *parent = nullptr);

    QAction *clearAction() const { return m_clear; }

signals:
    void openRequested(const QString &path);

private:
    void fill();

    QAction *m_clear;
};
