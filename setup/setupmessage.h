#pragma once

#include "setuperror.h"

#include <QString>

// The sentences for a setup that cannot be read and for what was read past,
// each naming the file: "lab3.wave: line 4: wave1 is given twice."
QString setupMessage(const QString &fileName, const SetupError &error);
QString setupNoteText(const QString &fileName, const SetupNote &note);
