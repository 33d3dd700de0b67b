#pragma once

#include "ploterror.h"

#include <QString>

// The sentence the window shows for a failed Plot: what went wrong, in the
// user's terms, and which field to change.
QString plotMessage(const PlotError &error);

// What a field is called in those sentences ("amplitude of wave 1").
QString fieldName(WaveSource::Field field);
