#pragma once

#include <QString>

// A field's text with the number it begins with stepped by `steps` units of
// its last digit: "440" by 1 to "441", "1.1" to "1.2", "0.25" to "0.26".
// The number is the one the fields are read as (after leading blanks, an
// optional sign, digits with an optional period), so what comes after it is
// kept as typed: an exponent ("1e3" steps its mantissa, to "2e3"), a unit
// ("2Hz" to "3Hz"), and a comma with what follows ("1,5" to "2,5", since the
// number read stops at the comma). Only what the step needs changes: the
// decimals typed stay ("0.9" to "1.0"), the integer part grows or shrinks
// ("9" to "10", "10" to "9", keeping the zeros typed in front of it, "007"
// to "008"), and a sign appears when the number crosses zero ("0.05" less
// 0.1 is "-0.05") and goes when it comes back ("-0.1" plus 0.1 is "0.0").
// Text that does not begin with a number comes back as it is. The steps are
// done on the digits, not on a double, so any number typed steps exactly.
QString stepped(const QString &text, int steps);
