/*
 * Pairs each optional value with a form widget by array position, so the order of the two arrays
 * is the contract with callers.
 */
#include "presets.h"

#include "form1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstddef>

void presetWindow(Form1 &form, const std::array<std::optional<QString>, 5> &texts,
                  const std::array<std::optional<bool>, 2> &waves, bool plot)
{
    const std::array<QLineEdit *, 5> fields{form.Text1, form.Text2, form.Text3, form.Text4,
                                            form.Text5};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (texts[i])
            fields[i]->setText(*texts[i]);
    const std::array<QCheckBox *, 2> boxes{form.Check1, form.Check2};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (waves[i])
            boxes[i]->setChecked(*waves[i]);
    // The zero timer queues the click until control is back in the event loop, after the texts and
    // states above are set.
    if (plot)
        QTimer::singleShot(0, form.Command1, &QPushButton::click);
}
