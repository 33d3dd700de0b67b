/*
 * Builds texts run by run, merging plain text into a plain last run, so a new run starts only at a
 * superscript or after one.
 */
#include "richtext.h"

#include "numbertext.h"
#include "translation.h"

namespace ReportRenderer {

void append(RichText &text, const QString &plain)
{
    if (!text.empty() && !text.back().superscript)
        text.back().text += plain;
    else
        text.push_back({plain, false});
}

// A figure in another language writes its numbers as a lab report in that
// language would: "0,5 s" in German.
void append(RichText &text, const NumberText &number)
{
    // Read once, when the first number is written, and kept from then on.
    static const QString mark = Translation::decimalMark();
    append(text, mark == QLatin1String(".")
                     ? number.mantissa
                     : QString(number.mantissa).replace(QLatin1Char('.'), mark));
    if (!number.exponent.isEmpty())
        text.push_back({number.exponent, true});
}

RichText joined(const std::vector<RichText> &pieces, std::size_t from, std::size_t to)
{
    RichText text;
    for (std::size_t i = from; i < to; ++i) {
        // Going through append, the space opens a plain run after a raised exponent instead of
        // being raised with it. An empty range gives an empty text.
        if (i > from)
            append(text, QStringLiteral(" "));
        for (const Run &run : pieces[i]) {
            if (run.superscript)
                text.push_back(run);
            else
                append(text, run.text);
        }
    }
    return text;
}

} // namespace ReportRenderer
