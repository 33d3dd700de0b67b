/*
 * Writes numbers as text in two steps: a value is first reduced to its significant digits and the
 * exponent of the first one, then laid out in plain or exponent form. Doubles are rounded to get
 * their digits, while decimals keep theirs exactly. Both kinds share the same two layout
 * functions, which expect at least one digit and no spare trailing zeros.
 */
#include "numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const QString Minus = QStringLiteral("\u2212");
const QString TimesTen = QStringLiteral("\u00D710");

// Significant digits without sign or point, and the decimal exponent of the
// first: value = d.ddd × 10^exponent.
struct Digits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Digits fromDecimal(const Decimal &value)
{
    Digits d;
    d.negative = value.digits < 0;
    d.digits = std::to_string(std::llabs(value.digits));
    // Taken before zeros are stripped, as it depends on the full length: 2500 × 10^-4 gives -4 + 4
    // - 1 = -1, then the digits shrink to "25", which reads 0.25.
    d.exponent = value.exponent + int(d.digits.size()) - 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

NumberText scientificOf(const Digits &d)
{
    QString mantissa = d.negative ? Minus : QString();
    mantissa += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        mantissa += QLatin1Char('.') + QString::fromLatin1(d.digits.substr(1));
    const QString exponent =
        (d.exponent < 0 ? Minus : QString()) + QString::number(std::abs(d.exponent));
    return {mantissa + TimesTen, exponent};
}

// With `decimals` digits after the point (at least those the digits need).
// Built with append alone: GCC 12 warns falsely on chains of operator+.
NumberText plainOf(const Digits &d, int decimals)
{
    std::string out;
    // Zero is handled apart because its exponent means nothing: 0 × 10^3 would otherwise come out
    // as "0000".
    if (d.digits == "0") {
        out.append(1, '0');
    } else if (d.exponent < 0) {
        // Digits "1" with exponent -4 get three zeros after the point: "0.0001".
        out.append("0.").append(std::size_t(-d.exponent - 1), '0').append(d.digits);
    } else {
        // Digits before the point: "15" with exponent 3 is padded to "1500", "1234" with exponent
        // 1 is split into "12.34".
        const auto whole = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= whole)
            out.append(d.digits).append(whole - d.digits.size(), '0');
        else
            out.append(d.digits, 0, whole).append(1, '.').append(d.digits, whole);
    }
    const std::size_t point = out.find('.');
    const int have = point == std::string::npos ? 0 : int(out.size() - point - 1);
    if (have < decimals) {
        // No decimals so far means no point either, so "3" with two decimals becomes "3." and then
        // "3.00".
        if (have == 0)
            out.append(1, '.');
        out.append(std::size_t(decimals - have), '0');
    }
    return {(d.negative ? Minus : QString()) + QString::fromLatin1(out), {}};
}

} // namespace

long double Decimal::value() const
{
    return static_cast<long double>(digits) * std::pow(10.0L, static_cast<long double>(exponent));
}

namespace NumberTexts {

NumberText compact(double value)
{
    // Negative zero also compares equal to 0.0 and loses its sign. Infinities and NaN have no
    // digits to take apart, so they leave here.
    if (value == 0.0 || !std::isfinite(value))
        return {value == 0.0 ? QStringLiteral("0") : QString::number(value), {}};
    std::array<char, 40> buffer{};
    char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific, 6)
                    .ptr;
    const std::string text(buffer.data(), end);
    const std::size_t e = text.find('e');
    Digits d;
    d.negative = text[0] == '-';
    for (std::size_t i = d.negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // Read after rounding, so the form fits the digits shown: 9999999.6 rounds to 1.000000e+07 and
    // is written in exponent form.
    d.exponent = std::atoi(text.c_str() + e + 1);
    if (d.exponent < PlainFrom || d.exponent > PlainTo)
        return scientificOf(d);
    return plainOf(d, 0);
}

NumberText plain(const Decimal &value, int decimals)
{
    return plainOf(fromDecimal(value), decimals);
}

NumberText scientific(const Decimal &value)
{
    // Zero stays a bare "0" instead of "0×10" with an exponent.
    if (value.digits == 0)
        return {QStringLiteral("0"), {}};
    return scientificOf(fromDecimal(value));
}

} // namespace NumberTexts
