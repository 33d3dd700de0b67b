#pragma once

#include "setup.h"

#include <QObject>
#include <QString>

#include <vector>

class QMenu;
class SetupFiles;

// File ▸ Examples: setups that teach, each under its title, with the
// sentence a teacher would say about it as its status tip. They are the
// setup files installed with the program, built into it as well, so that
// the menu holds them wherever the program was copied to.
class SetupExamples : public QObject
{
    Q_OBJECT

public:
    SetupExamples(SetupFiles &files, QMenu *menu);

    struct Example
    {
        QString title;
        Setup setup;
    };
    // In the menu's order.
    const std::vector<Example> &examples() const { return m_examples; }
    QMenu *menu() const { return m_menu; }

private:
    QMenu *m_menu;
    std::vector<Example> m_examples;
};
