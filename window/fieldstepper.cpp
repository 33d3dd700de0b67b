#include "fieldstepper.h"

#include "form1.h"
#include "steppednumber.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int Notch = 120;
// Shift steps by ten units of the last digit.
constexpr int ShiftSteps = 10;

} // namespace

FieldStepper::FieldStepper(Form1 &form)
    : QObject(&form),
      m_form(form), m_fields{form.Text1, form.Text2, form.Text3, form.Text4, form.Text5},
      m_plotWhileStepping(new QAction(tr("&Plot While Stepping"), this))
{
    m_plotWhileStepping->setCheckable(true);
    m_plotWhileStepping->setStatusTip(
        tr("Plot at each step of a field's number with Up, Down or the wheel"));
    m_frame.setSingleShot(true);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &FieldStepper::plot);
    for (QLineEdit *field : m_fields)
        field->installEventFilter(this);
}

bool FieldStepper::eventFilter(QObject *watched, QEvent *event)
{
    auto *const found = std::find(m_fields.begin(), m_fields.end(), watched);
    if (found == m_fields.end())
        return false;
    QLineEdit *field = *found;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        const auto modifiers = press->modifiers() & ~Qt::KeypadModifier;
        const int key = press->key();
        if ((key != Qt::Key_Up && key != Qt::Key_Down) ||
            (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        const int unit = modifiers == Qt::ShiftModifier ? ShiftSteps : 1;
        return step(field, key == Qt::Key_Up ? unit : -unit);
    }
    case QEvent::Wheel: {
        // Only the field being edited: a wheel turned to scroll past the
        // form must not change what it passes over.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const auto modifiers = wheel->modifiers();
        if (!field->hasFocus() || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
            return false;
        // Some systems turn Shift+wheel into a horizontal wheel themselves.
        const QPoint delta = wheel->angleDelta();
        m_wheelTurn += delta.y() != 0 ? delta.y() : delta.x();
        const int notches = m_wheelTurn / Notch;
        m_wheelTurn -= notches * Notch;
        const int unit = modifiers == Qt::ShiftModifier ? ShiftSteps : 1;
        return notches == 0 || step(field, notches * unit);
    }
    case QEvent::FocusOut:
        m_wheelTurn = 0;
        return false;
    default:
        return false;
    }
}

bool FieldStepper::step(QLineEdit *field, int steps)
{
    const QString before = field->text();
    const QString after = stepped(before, steps);
    if (after == before || field->isReadOnly() || after.size() > field->maxLength())
        return false;

    // The cursor and the selection keep their places from the text's end,
    // so a cursor after the number, or in a unit after it, stays there; one
    // at the start stays at the start.
    const auto kept = [&](int position) {
        return position == 0 ? 0
                             : std::clamp(int(after.size()) - (int(before.size()) - position), 0,
                                          int(after.size()));
    };
    const int cursor = field->cursorPosition();
    const bool selected = field->hasSelectedText();
    const int selectionStart = field->selectionStart();
    const int selectionEnd = field->selectionEnd();
    // As typed over the whole text, so Undo takes the step back.
    field->selectAll();
    field->insert(after);
    if (selected) {
        const int anchor = cursor == selectionStart ? selectionEnd : selectionStart;
        field->setSelection(kept(anchor), kept(cursor) - kept(anchor));
    } else {
        field->setCursorPosition(kept(cursor));
    }

    if (m_plotWhileStepping->isChecked())
        plotSoon();
    return true;
}

// At once when the last plot is a frame old, otherwise when it will be; in
// either case after the events already waiting, the steps among them.
void FieldStepper::plotSoon()
{
    if (m_frame.isActive())
        return;
    const qint64 since = m_sincePlot.isValid() ? m_sincePlot.elapsed() : FrameMilliseconds;
    m_frame.start(int(std::max<qint64>(0, FrameMilliseconds - since)));
}

void FieldStepper::plot()
{
    m_sincePlot.start();
    // As the user presses it: the same handler, whatever it reports.
    m_form.Command1->click();
}
