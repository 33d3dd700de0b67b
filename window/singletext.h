#pragma once

#include <QString>

// A single-precision number as the readout writes it: the shortest text of at
// most 7 significant digits that reads back as the same float, a minus sign
// for negatives and none for positives, a period as decimal point whatever
// the locale, a leading zero before the point and no trailing zeros. From
// 1E+07 up and below 0.0001 it takes exponent form, as in 1.5E+07 or 2.5E-05.
QString singleText(float value);

// A position in current units rounded to single precision, as the readout
// receives it. Units beyond the single range (a scale fitted to huge
// amplitudes) become an infinity instead of an undefined conversion.
float toSingle(double value);
