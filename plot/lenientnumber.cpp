#include "lenientnumber.h"

#include "ploterror.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// strtod in the "C" locale, whatever the process's locale is.
double parseInCLocale(const std::string &number, bool &overflow)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    errno = 0;
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    overflow = errno == ERANGE && std::isinf(value);
    return value;
}

std::string excerpt(std::string_view number)
{
    constexpr std::size_t longest = 24;
    if (number.size() <= longest)
        return std::string(number);
    return std::string(number.substr(0, longest)) + "...";
}

} // namespace

double readNumber(std::string_view text, std::string_view what)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        for (; i < n && isDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0.0;

    // An exponent counts only when digits follow the e and its sign.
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

    const std::string_view number = text.substr(start, i - start);
    bool overflow = false;
    const double value = parseInCLocale(std::string(number), overflow);
    if (overflow)
        throw PlotError("The " + std::string(what) + " (" + excerpt(number) +
                        ") is too large: it is beyond the range of numbers this program can "
                        "work with.");
    return value;
}
