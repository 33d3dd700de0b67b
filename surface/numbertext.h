#pragma once

#include <QString>

// A number as a figure writes it: plain ("0.25", "−3") or in exponent form
// ("1.5×10" with the exponent "−5" set as a superscript). The minus sign is
// U+2212 and the decimal point a period, whatever the locale.
struct NumberText
{
    QString mantissa; // with the sign, and "×10" in exponent form
    QString exponent; // the superscript, empty in plain form

    // Both parts run together, as text extracted from a PDF reads.
    QString flat() const { return mantissa + exponent; }
    bool operator==(const NumberText &) const = default;
};

// Written as digits × 10^exponent, exactly: tick values are built this way so
// that their labels never show a double's rounding.
struct Decimal
{
    long long digits = 0;
    int exponent = 0;

    long double value() const;
};

namespace NumberTexts {

// Smallest and largest decimal exponents written in plain form, as the
// readout does: from 0.0001 up to 9999999.
constexpr int PlainFrom = -4;
constexpr int PlainTo = 6;

// A value as the plot read it, rounded to at most 7 significant digits, no
// trailing zeros; exponent form below 0.0001 and from 10 000 000 up.
NumberText compact(double value);

// A tick's value, exactly: plain with as many decimals as `decimals`, or in
// exponent form with its own mantissa.
NumberText plain(const Decimal &value, int decimals);
NumberText scientific(const Decimal &value);

} // namespace NumberTexts
