#include "returnclicksbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>

ReturnClicksButton::ReturnClicksButton(QAbstractButton *button) : QObject(button), m_button(button)
{
    button->installEventFilter(this);
}

bool ReturnClicksButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier; any other modifier
    // makes it another shortcut.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    m_button->click();
    return true;
}
