#include "steppednumber.h"

#include <QStringView>

#include <cstdlib>
#include <optional>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The blanks the fields' reading skips, and no others.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Adds a small number to a string of digits, which grows by a digit when
// the carry runs out of them.
void add(QString &digits, long long amount)
{
    for (qsizetype i = digits.size() - 1; i >= 0 && amount > 0; --i) {
        const long long sum = (digits[i].unicode() - u'0') + amount % 10;
        amount = amount / 10 + sum / 10;
        digits[i] = QChar(char16_t(u'0' + sum % 10));
    }
    if (amount > 0)
        digits.prepend(QString::number(amount));
}

// The digits as a number when it is no larger than `limit`, and otherwise
// none: a number of a million digits is compared without reading it all.
std::optional<long long> upTo(QStringView digits, long long limit)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    digits = digits.mid(first);
    if (digits.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    if (value > limit)
        return std::nullopt;
    return value;
}

// Takes a small number from a string of digits that holds at least that.
void subtract(QString &digits, long long amount)
{
    for (qsizetype i = digits.size() - 1; i >= 0 && amount > 0; --i) {
        long long digit = (digits[i].unicode() - u'0') - amount % 10;
        amount /= 10;
        if (digit < 0) {
            digit += 10;
            ++amount;
        }
        digits[i] = QChar(char16_t(u'0' + digit));
    }
}

} // namespace

QString stepped(const QString &text, int steps)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    const qsizetype signAt = i;
    const QChar sign = i < n && (text[i] == u'+' || text[i] == u'-') ? text[i] : QChar();
    if (!sign.isNull())
        ++i;
    const qsizetype integerFrom = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const qsizetype integerDigits = i - integerFrom;
    const bool point = i < n && text[i] == u'.';
    qsizetype decimals = 0;
    if (point) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        decimals = i - integerFrom - integerDigits - 1;
    }
    if (integerDigits + decimals == 0 || steps == 0)
        return text;
    const qsizetype numberEnd = i;

    // The number as a count of its last digit's units, and its sign.
    QString digits = text.mid(integerFrom, integerDigits);
    if (point)
        digits += QStringView(text).mid(integerFrom + integerDigits + 1, decimals);
    bool negative = sign == u'-';
    const long long amount = std::llabs(static_cast<long long>(steps));
    if ((steps > 0) != negative) {
        add(digits, amount);
    } else if (upTo(digits, amount).value_or(amount) >= amount) {
        subtract(digits, amount);
    } else {
        digits = QString::number(amount - *upTo(digits, amount));
        negative = !negative;
    }

    // Written back with the decimals typed and as many integer digits as the
    // number needs, or as were typed when they begin with a zero ("007").
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    digits = digits.mid(first);
    const bool zero = digits == u"0";
    const qsizetype leastInteger = integerDigits == 0                               ? 0
                                   : integerDigits > 1 && text[integerFrom] == u'0' ? integerDigits
                                                                                    : 1;
    const qsizetype width = decimals + leastInteger;
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    QString number = digits.left(digits.size() - decimals);
    if (point)
        number += QLatin1Char('.') + digits.right(decimals);

    QString signText;
    if (negative && !zero)
        signText = QStringLiteral("-");
    else if (sign == u'+')
        signText = QStringLiteral("+");
    return text.left(signAt) + signText + number + text.mid(numberEnd);
}
