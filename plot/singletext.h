#pragma once

#include <QString>

// A single-precision number as the readout writes it: rounded to at most 7
// significant digits, fewer where fewer read back as the same float. Seven
// are not always enough for that (a float can take 9), so some texts read
// back as a neighbouring float: the float just above 1 writes as 1. A minus
// sign for negatives and none for positives, a period as decimal point
// whatever the locale, a leading zero before the point and no trailing zeros.
// From 1E+07 up and below 0.0001 it takes exponent form, as in 1.5E+07 or
// 2.5E-05.
QString singleText(float value);

// A position in current units rounded to single precision, as the readout
// receives it. Units beyond the single range (a scale fitted to huge
// amplitudes) become an infinity instead of an undefined conversion.
float toSingle(double value);
