/*
 * Narrows doubles to float and writes floats as short decimal text. The text is made in two
 * stages: to_chars gives scientific notation at rising precision until from_chars reads the same
 * float back, then sign, digits and exponent are taken apart and laid out again in plain or E
 * form.
 */
#include "singletext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr int MaxDigits = 7;
constexpr int PlainFrom = -4; // smallest decimal exponent written without E
constexpr int PlainTo = 6;    // largest

bool readsBack(const char *first, const char *last, float value)
{
    float back = 0.0f;
    const auto result = std::from_chars(first, last, back);
    return result.ec == std::errc() && back == value;
}

} // namespace

float toSingle(double value)
{
    // Even a value just above the largest float, which rounding could bring back to it, becomes
    // infinity; NaN and infinities go straight to the cast.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString singleText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
    // Also catches -0.0, which compares equal to zero, so it gets no minus sign.
    if (value == 0.0f)
        return QStringLiteral("0");

    // d.ddddddE±xx with as few digits as read back the same.
    std::array<char, 32> buffer{};
    char *end = buffer.data();
    for (int digits = 1; digits <= MaxDigits; ++digits) {
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                            std::chars_format::scientific, digits - 1)
                  .ptr;
        if (readsBack(buffer.data(), end, value))
            break;
    }
    const std::string text(buffer.data(), end);
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            digits += text[i];
    // Zeros remain when seven digits did not read back: the float just above 1 gives 1.000000e+00,
    // cut here to 1.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Built with append alone: GCC 12 warns falsely on chains of operator+.
    std::string out;
    if (negative)
        out.append(1, '-');
    if (exponent < PlainFrom || exponent > PlainTo) {
        out.append(digits, 0, 1);
        if (digits.size() > 1)
            out.append(1, '.').append(digits, 1);
        out.append(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out.append(1, '0');
        out.append(std::to_string(magnitude));
    } else if (exponent < 0) {
        // For 0.00025 the exponent is -4, so three zeros go between the point and 25.
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        // Digits before the point: 1500 has digits 15 and exponent 3, so two zeros fill up four
        // places; 12.5 splits 125 after two.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits).append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole).append(1, '.').append(digits, whole);
        }
    }
    return QString::fromStdString(out);
}
