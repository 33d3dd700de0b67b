#include "plotmessage.h"

#include "lenientnumber.h"
#include "module1.h"
#include "picturelayers.h"
#include "singletext.h"

#include "translation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

using Field = WaveSource::Field;
using Reason = PlotError::Reason;

// One row per reason: the sentence for one field (%1 its name, %2 the typed
// number where there is one) and the sentence for both amplitudes together.
struct Sentence
{
    Reason reason;
    const char *one;
    // Null where the reason has no sentence for two fields; plotMessage() then uses the other one.
    const char *both;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, which lets the
// table be constexpr. Each reason needs a row here, or plotMessage() falls back to its general
// sentence.
constexpr std::array<Sentence, 7> Sentences{{
    {Reason::NumberOutOfRange,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 (%2) is too large: it is beyond the range of "
                                      "numbers this program can work with."),
     nullptr},
    {Reason::PhaseOverflow,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is too large: multiplied by pi it is beyond the "
                                      "range of numbers this program can work with."),
     nullptr},
    {Reason::ExtentZero,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is 0, so the plot would have no height. Enter an "
                                      "amplitude other than 0."),
     QT_TRANSLATE_NOOP("PlotMessage",
                       "The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have "
                       "no height. Enter amplitudes whose sum is not 0.")},
    {Reason::ExtentTooSmall,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is too small to plot. Enter a larger amplitude."),
     QT_TRANSLATE_NOOP("PlotMessage",
                       "The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter "
                       "amplitudes whose sum is further from 0.")},
    {Reason::ExtentTooLarge,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is too large to draw. Enter a smaller amplitude."),
     QT_TRANSLATE_NOOP("PlotMessage", "The amplitudes of wave 1 and wave 2 together are too "
                                      "large to plot. Enter smaller amplitudes.")},
    {Reason::AngleNotFinite,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is too large: the wave cannot be computed. Enter a "
                                      "smaller frequency."),
     nullptr},
    {Reason::PointBeyondSingleRange,
     QT_TRANSLATE_NOOP("PlotMessage", "The %1 is too large to draw. Enter a smaller amplitude."),
     QT_TRANSLATE_NOOP("PlotMessage", "The sum of the two waves is too large to draw. Enter "
                                      "smaller amplitudes.")},
}};

QString translated(const char *text)
{
    return Translation::translate("PlotMessage", text);
}

} // namespace

QString fieldName(Field field)
{
    // Indexed by the field's enum value. For each wave the frequency comes before the amplitude,
    // so Text1 is a frequency and Text2 an amplitude.
    static constexpr std::array<const char *, 5> names{
        QT_TRANSLATE_NOOP("PlotMessage", "frequency of wave 1"),
        QT_TRANSLATE_NOOP("PlotMessage", "amplitude of wave 1"),
        QT_TRANSLATE_NOOP("PlotMessage", "frequency of wave 2"),
        QT_TRANSLATE_NOOP("PlotMessage", "amplitude of wave 2"),
        QT_TRANSLATE_NOOP("PlotMessage", "phase difference"),
    };
    return translated(names[static_cast<std::size_t>(field)]);
}

QString plotMessage(const PlotError &error)
{
    for (const Sentence &sentence : Sentences) {
        if (sentence.reason != error.reason())
            continue;
        const auto &fields = error.fields();
        // The sentence for both names the amplitudes itself and has no place markers, so it is
        // returned as it is.
        if (fields.size() > 1 && sentence.both)
            return translated(sentence.both);
        const QString text = translated(sentence.one);
        // An error may carry no fields, and front() on an empty vector is undefined, so the
        // amplitude of wave 1 stands in.
        const QString name = fieldName(fields.empty() ? Field::Text2 : fields.front());
        // Both at once, so that nothing typed is taken for a place marker.
        if (text.contains(QLatin1String("%2")))
            return text.arg(name, QString::fromStdString(error.excerpt()));
        return text.arg(name);
    }
    return translated(QT_TRANSLATE_NOOP("PlotMessage", "The waves cannot be plotted."));
}

namespace {

// The frequency's text for each wave plotted too fast for its samples, empty
// for the others: up to 7 significant digits as the readout has, but of the
// double, since a frequency far beyond the single range is still a number
// (1e200 Hz is no infinity). 'g' at 7 digits takes exponent form where the
// readout does, from 1E+07 up and below 0.0001.
std::array<QString, 2> tooFast(const PlotValues &values)
{
    const std::array<std::pair<bool, double>, 2> waves{
        {{values.wave1, values.frequency1}, {values.wave2, values.frequency2}}};
    std::array<QString, 2> texts;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const auto [plotted, frequency] = waves[i];
        if (plotted && std::fabs(frequency) >= Module1::FastestSampledTruly)
            texts[i] = QString::number(frequency, 'g', 7).toUpper();
    }
    return texts;
}

QString tooFastSentence(int wave, const QString &frequency,
                        SamplingRemedy remedy = SamplingRemedy::Menu)
{
    const char *sentence =
        remedy == SamplingRemedy::Menu
            ? QT_TRANSLATE_NOOP("PlotMessage",
                                "Wave %1 (%2 Hz) is faster than the 20 samples a second can show; "
                                "View ▸ True curve shows it as it is.")
            : QT_TRANSLATE_NOOP("PlotMessage",
                                "Wave %1 (%2 Hz) is faster than the 20 samples a second can show; "
                                "--true-curve shows it as it is.");
    return translated(sentence).arg(QString::number(wave), frequency);
}

} // namespace

QStringList samplingWarnings(const PlotValues &values, SamplingRemedy remedy)
{
    const std::array<QString, 2> fast = tooFast(values);
    QStringList warnings;
    for (std::size_t i = 0; i < fast.size(); ++i)
        if (!fast[i].isEmpty())
            warnings << tooFastSentence(int(i) + 1, fast[i], remedy);
    return warnings;
}

// With 12 and 15 Hz the two waves share one sentence; with 5 and 15 Hz only wave 2 is named, in
// the same words as samplingWarnings() uses. With neither too fast the result is empty.
QString samplingNotice(const PlotValues &values)
{
    const std::array<QString, 2> fast = tooFast(values);
    if (!fast[0].isEmpty() && !fast[1].isEmpty())
        return translated(QT_TRANSLATE_NOOP("PlotMessage",
                                            "Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 "
                                            "samples a second can show; View ▸ True curve shows "
                                            "them as they are."))
            .arg(fast[0], fast[1]);
    for (std::size_t i = 0; i < fast.size(); ++i)
        if (!fast[i].isEmpty())
            return tooFastSentence(int(i) + 1, fast[i]);
    return {};
}

namespace {

// The decimal places that write a number known to within `step`: one past
// the place of its first significant digit, so that rounding moves it by at
// most a twentieth of the step; none for a step of 10 or more.
int decimalsFor(double step)
{
    constexpr int MostDecimals = 15;
    return std::clamp(1 - int(std::floor(std::log10(step))), 0, MostDecimals);
}

QString withDecimals(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

QStringList markerTexts(const std::vector<Marker> &markers, double columnSeconds)
{
    const bool resolved = std::isfinite(columnSeconds) && columnSeconds > 0.0;
    // Within `step` of the truth, as far as the plot can tell.
    const auto number = [resolved](double value, double step) {
        if (!resolved || !std::isfinite(step) || !(step > 0.0))
            return singleText(toSingle(value));
        return withDecimals(value, decimalsFor(step));
    };
    QStringList parts;
    for (const Marker &m : markers)
        parts << translated(QT_TRANSLATE_NOOP("PlotMessage", "%1: %2 s"))
                     .arg(QString(QLatin1Char(m.name)), number(m.time, columnSeconds));
    if (markers.size() == 2) {
        const double apart = std::fabs(markers[1].time - markers[0].time);
        parts << translated(QT_TRANSLATE_NOOP("PlotMessage", "\u0394t: %1 s"))
                     .arg(number(apart, columnSeconds));
        // A column's width off in Δt moves its inverse by about w / Δt².
        if (apart > 0.0)
            parts << translated(QT_TRANSLATE_NOOP("PlotMessage", "1/\u0394t: %1 Hz"))
                         .arg(number(1.0 / apart, columnSeconds / (apart * apart)));
    }
    return parts;
}

QString commaNotice(const WaveSource &source)
{
    static constexpr std::array<const char *, 5> Captions{
        QT_TRANSLATE_NOOP("PlotMessage", "Frequency of wave 1"),
        QT_TRANSLATE_NOOP("PlotMessage", "Amplitude of wave 1"),
        QT_TRANSLATE_NOOP("PlotMessage", "Frequency of wave 2"),
        QT_TRANSLATE_NOOP("PlotMessage", "Amplitude of wave 2"),
        QT_TRANSLATE_NOOP("PlotMessage", "Phase difference"),
    };
    QStringList said;
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        const auto field = static_cast<Field>(i);
        const std::string text = source.text(field);
        const std::size_t end = numberEnd(text);
        if (end == 0 || end + 1 >= text.size() || text[end] != ',' || text[end + 1] < '0' ||
            text[end + 1] > '9')
            continue;
        double value = 0.0;
        try {
            value = readNumber(text, field);
        } catch (const PlotError &) {
            continue; // the plot is refused, and says why
        }
        //: %1 names a field, %2 is its text as typed, %3 the number read from it.
        said << translated(QT_TRANSLATE_NOOP("PlotMessage",
                                             "%1: “%2” was read as %3; the decimal point is a "
                                             "period"))
                    .arg(translated(Captions[i]), QString::fromStdString(text).trimmed(),
                         QString::number(value, 'g', 15));
    }
    return said.join(QStringLiteral(". "));
}
