#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>

class Form1;
class QAction;
class QLineEdit;

// Stepping the number in a field: with one of the form's five fields
// focused, Up and Down (and the wheel over it) step its number by one unit
// of its last digit, Shift ten units, keeping the rest of the text as typed
// (see stepped()). Text that is no number is left alone and the key goes on
// as before. The field's text is changed as by typing, so Undo takes a step
// back. Nothing else of the fields changes.
//
// With View ▸ Plot While Stepping (off at start) each step presses Plot. Keys
// held down repeat faster than the plot can be drawn at times: the plot is
// made once the steps waiting have been taken, at most once a frame, so it
// draws the last text and never falls behind the hand.
class FieldStepper : public QObject
{
    Q_OBJECT

public:
    explicit FieldStepper(Form1 &form);

    QAction *plotWhileSteppingAction() const { return m_plotWhileStepping; }

    // About one frame at 60 Hz: the least time from one plot to the next.
    static constexpr int FrameMilliseconds = 16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool step(QLineEdit *field, int steps);
    void plotSoon();
    void plot();

    Form1 &m_form;
    std::array<QLineEdit *, 5> m_fields;
    QAction *m_plotWhileStepping;
    QTimer m_frame;
    QElapsedTimer m_sincePlot;
    // A wheel's turn short of a notch, in eighths of a degree: touchpads
    // send many small ones.
    int m_wheelTurn = 0;
};
