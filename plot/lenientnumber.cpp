#include "lenientnumber.h"

#include "ploterror.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string excerpt(std::string_view number)
{
    constexpr std::size_t longest = 24;
    if (number.size() <= longest)
        return std::string(number);
    return std::string(number.substr(0, longest)) + "...";
}

} // namespace

double readNumber(std::string_view text, WaveSource::Field field)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    const std::size_t start = i;
    const bool negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;

    // The power of ten of the first digit that is not 0, counted as if the
    // number had no exponent; it tells an overflow from an underflow.
    long leadingPower = 0;
    bool nonZero = false;
    std::size_t digits = 0;
    for (; i < n && isDigit(text[i]); ++i, ++digits)
        if (!nonZero && text[i] != '0')
            nonZero = true;
        else if (nonZero)
            ++leadingPower;
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && isDigit(text[i]); ++i, ++digits)
            if (!nonZero) {
                --leadingPower;
                nonZero = text[i] != '0';
            }
    }
    if (digits == 0)
        return 0.0;

    // An exponent counts only when digits follow the e and its sign.
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < n && text[j] == '-';
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                if (exponent < 100'000)
                    exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }

    // from_chars reads the C grammar in every locale but takes no plus sign.
    const std::string_view number = text.substr(start, i - start);
    const std::string_view unsignedPart = text.substr(mantissa, i - mantissa);
    double value = 0.0;
    const auto result =
        std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the range either way: a magnitude of 1 or more overflows,
        // less underflows to 0.
        if (leadingPower + exponent >= 0)
            throw PlotError(PlotError::Reason::NumberOutOfRange, {field}, excerpt(number));
        value = 0.0;
    }
    return negative ? -value : value;
}

std::size_t numberEnd(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == '.')
        for (++i; i < n && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}
