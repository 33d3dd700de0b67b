#pragma once

#include <QObject>

class QAbstractButton;

// Makes Enter and Return on a focused button click it, as Space does and as
// most desktops do. Qt's push buttons take them only when they are default
// buttons, and neither of the window's buttons is, so that Enter in a field
// still does nothing.
class ReturnClicksButton : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the button, as the button's child.
    explicit ReturnClicksButton(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
};
