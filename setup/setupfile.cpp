/*
 * Turns a Setup into the text of the setup format and back, and loads one from a file or from a
 * figure that carries one. load() limits the size by the kind of file, gets the text out of a
 * figure through FigureSetup, and leaves the parsing to read(). read() checks the bytes as a
 * whole, then the header, then line by line, and stops at the first fault; a Setup is handed out
 * only after the last check. write() and read() mirror each other through the helper pairs
 * escaped() and unescaped(), onOff() and readOnOff(), numberText() and readNumber(), so a change
 * to one side needs its match on the other.
 */
#include "setupfile.h"

#include "figuresetup.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

using Reason = SetupError::Reason;

// The order is that of Setup::texts: write() and read() both use a key's position here as the
// index there.
constexpr std::array<const char *, 5> FieldKeys{"frequency1", "amplitude1", "frequency2",
                                                "amplitude2", "phase"};

// False for the control characters, including 0x7F to 0x9F, and for the Unicode line and paragraph
// separators. escaped() writes these as escapes, and read() refuses them raw, except for line ends
// and tabs.
bool printable(char32_t c)
{
    return !(c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029);
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Spaces before `first` or from `last` on are at an end, where read() would trim them, so they
    // become \s; inner spaces stay. " a b " gives first = 1 and last = 4, hence "\sa b\s". In a
    // text of spaces alone both equal its length, and each space is escaped.
    const qsizetype first = [&] {
        qsizetype i = 0;
        while (i < text.size() && text[i] == QLatin1Char(' '))
            ++i;
        return i;
    }();
    qsizetype last = text.size();
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') && (i < first || i >= last)) {
            out += QLatin1String("\\s");
        } else if (c == QLatin1Char('\\')) {
            out += QLatin1String("\\\\");
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1String("\\t");
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate() || !printable(c.unicode()) || c.unicode() == 0xFEFF) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\\')) {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'u': {
            // mid() gives fewer than four characters near the end, which the size test catches.
            // The digits are tested one by one because toUInt() would also take a number with
            // spaces around it.
            const QStringView hex = text.mid(i + 1, 4);
            const bool isHex = hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
                                   return QStringLiteral("0123456789abcdefABCDEF").contains(c);
                               });
            if (!isHex)
                return std::nullopt;
            const auto code = char16_t(hex.toUInt(nullptr, 16));
            out += QChar(code);
            // Steps over the four digits; the loop's own ++i then leaves the last of them.
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

std::optional<bool> readOnOff(const QString &value)
{
    if (value == QLatin1String("on"))
        return true;
    if (value == QLatin1String("off"))
        return false;
    return std::nullopt;
}

QString numberText(double value)
{
    // to_chars() writes the shortest text that reads back as the same double, in no locale, and 32
    // characters are ample for it. It adds no closing 0, so the length comes from result.ptr.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// A finite number in the C locale, the whole value and nothing else.
std::optional<double> readNumber(const QString &value)
{
    // Characters outside Latin-1 may be dropped or become '?': the size test catches the first
    // case, from_chars() the second.
    const QByteArray latin = value.toLatin1();
    if (latin.isEmpty() || value.size() != latin.size())
        return std::nullopt;
    double result = 0;
    const char *end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, result);
    // "1.5s" stops before the end, "1e999" is out of range, and "inf" parses but is not finite;
    // each gives none.
    if (ec != std::errc() || ptr != end || !std::isfinite(result))
        return std::nullopt;
    return result;
}

// Trims spaces and tabs only, the two that escaped() protects at the ends of a value. A wider trim
// would eat, say, a no-break space that was written as it is.
QStringView trimmedSpaces(QStringView text)
{
    while (!text.isEmpty() &&
           (text.front() == QLatin1Char(' ') || text.front() == QLatin1Char('\t')))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
        text.chop(1);
    return text;
}

// Lower-case letters, digits and hyphens. "wave3" is thus an unknown key that read() notes and
// passes over, while "Wave1" makes the line a NotAKeyLine error.
bool validKey(QStringView key)
{
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
    });
}

SetupResult refused(SetupError::Reason reason, int line = 0, QString key = {}, QString detail = {})
{
    SetupResult result;
    result.error = SetupError{reason, line, std::move(key), std::move(detail)};
    return result;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

namespace SetupFile {

QByteArray write(const Setup &setup)
{
    QString text =
        QLatin1String(Magic) + QLatin1Char(' ') + QString::number(Version) + QLatin1Char('\n');
    // Adds the value as it stands, so free text has to go through escaped() first: a raw line end
    // would split the line.
    const auto line = [&text](const char *key, const QString &value) {
        text += QLatin1String(key) + QLatin1String(" = ") + value + QLatin1Char('\n');
    };
    if (!setup.description.isEmpty())
        line("description", escaped(setup.description));
    for (std::size_t i = 0; i < FieldKeys.size(); ++i)
        line(FieldKeys[i], escaped(setup.texts[i]));
    line("wave1", onOff(setup.waves[0]));
    line("wave2", onOff(setup.waves[1]));
    line("style",
         setup.style == SetupStyle::Report ? QStringLiteral("report") : QStringLiteral("screen"));
    line("true-curve", onOff(setup.trueCurve));
    line("envelope", onOff(setup.envelope));
    if (setup.markerA)
        line("marker-a", numberText(*setup.markerA));
    if (setup.markerB)
        line("marker-b", numberText(*setup.markerB));
    // Both ends are written or neither. Whatever is left out comes back as the default of Setup,
    // from which read() starts.
    if (!setup.wholeSpan()) {
        line("from", numberText(setup.from));
        line("to", numberText(setup.to));
    }
    // Written only where it is on, so that a file without it reads as ever.
    if (setup.detail)
        line("detail", onOff(true));
    text += QLatin1String("end\n");
    return text.toUtf8();
}

// Compares the opening words only; the version after them is read()'s to judge.
bool looksLikeSetup(QByteArrayView bytes)
{
    return withoutByteOrderMark(bytes).startsWith(Magic);
}

SetupResult read(QByteArrayView bytes)
{
    bytes = withoutByteOrderMark(bytes);
    if (bytes.size() > MaxFileBytes)
        return refused(Reason::TooLarge, 0, {}, QString::number(MaxFileBytes >> 20));
    if (bytes.contains('\0'))
        return refused(Reason::NotText);
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of being held
    // back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // Has to come after the conversion to QString above, which is what runs the decoder.
    if (decoder.hasError())
        return refused(Reason::NotText);
    for (const char32_t c : text.toUcs4())
        if (!printable(c) && c != '\n' && c != '\r' && c != '\t')
            return refused(Reason::NotText);

    // The lines are views into `text`, so it has to outlive them; what goes into the result is
    // copied with toString(). One carriage return is taken off each line's end for CRLF files, and
    // any other is refused below.
    QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    for (const QStringView l : lines)
        if (l.contains(QLatin1Char('\r')))
            return refused(Reason::NotText);

    SetupResult result;
    const QStringView header = trimmedSpaces(lines.value(0));
    const QString magic = QLatin1String(Magic) + QLatin1Char(' ');
    const QStringView version = header.startsWith(magic) ? header.mid(magic.size()) : QStringView();
    const bool digits =
        !version.isEmpty() && std::all_of(version.begin(), version.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    // "1.2", "0" and a missing version are refused, while "01" counts as 1.
    if (!digits ||
        std::all_of(version.begin(), version.end(), [](QChar c) { return c == QLatin1Char('0'); }))
        return refused(Reason::NotASetup, 1);
    bool fits = false;
    const int number = version.toInt(&fits);
    // With digits alone in it, a version that fails to convert can only be too large for an int,
    // so it counts as newer as well.
    if (!fits || number > Version)
        result.notes << SetupNote{SetupNote::Kind::NewerVersion, 1, {}, version.toString()};

    Setup setup;
    QSet<QString> seen;
    // The number of the closing line, or 0 until it is found.
    int end = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const QStringView line = trimmedSpaces(lines[i]);
        // The line end after `end` leaves one empty piece in the split, so blank lines must pass
        // here. A `#` comment does not.
        if (end != 0) {
            if (!line.isEmpty())
                return refused(Reason::TextAfterEnd, lineNumber);
            continue;
        }
        // A `#` starts a comment only at the start of a line; in a value it is part of the text.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String("end")) {
            end = lineNumber;
            continue;
        }
        // The first `=` divides the line, so "description = a=b" keeps "a=b" as its value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = trimmedSpaces(line.left(equals)).toString();
        if (equals < 0 || !validKey(key))
            return refused(Reason::NotAKeyLine, lineNumber);
        // Unknown keys are in the set too, so repeating one is refused like any other.
        if (seen.contains(key))
            return refused(Reason::RepeatedKey, lineNumber, key);
        seen.insert(key);
        // Trimmed before the escapes are resolved; the other way round, the spaces that \s stands
        // for would be lost.
        const QStringView raw = trimmedSpaces(line.mid(equals + 1));
        const std::optional<QString> value = unescaped(raw);
        if (!value)
            return refused(Reason::BadEscape, lineNumber, key);
        const auto bad = [&] {
            // Quotes at most 40 characters of the value as it stands in the file, escapes
            // included.
            return refused(Reason::BadValue, lineNumber, key, raw.left(40).toString());
        };

        const auto *const field =
            std::find_if(FieldKeys.begin(), FieldKeys.end(),
                         [&key](const char *k) { return key == QLatin1String(k); });
        if (field != FieldKeys.end() || key == QLatin1String("description")) {
            if (value->size() > MaxFieldLength)
                return refused(Reason::FieldTooLong, lineNumber, key);
            if (field != FieldKeys.end())
                setup.texts[std::size_t(field - FieldKeys.begin())] = *value;
            else
                setup.description = *value;
        } else if (key == QLatin1String("wave1") || key == QLatin1String("wave2")) {
            const auto on = readOnOff(*value);
            if (!on)
                return bad();
            setup.waves[key == QLatin1String("wave1") ? 0 : 1] = *on;
        } else if (key == QLatin1String("detail")) {
            const auto on = readOnOff(*value);
            if (!on)
                return bad();
            setup.detail = *on;
        } else if (key == QLatin1String("true-curve") || key == QLatin1String("envelope")) {
            const auto on = readOnOff(*value);
            if (!on)
                return bad();
            (key == QLatin1String("envelope") ? setup.envelope : setup.trueCurve) = *on;
        } else if (key == QLatin1String("style")) {
            if (*value == QLatin1String("screen"))
                setup.style = SetupStyle::Screen;
            else if (*value == QLatin1String("report"))
                setup.style = SetupStyle::Report;
            else
                return bad();
        } else if (key == QLatin1String("marker-a") || key == QLatin1String("marker-b")) {
            const auto time = readNumber(*value);
            if (!time)
                return bad();
            (key == QLatin1String("marker-a") ? setup.markerA : setup.markerB) = *time;
        } else if (key == QLatin1String("from") || key == QLatin1String("to")) {
            const auto time = readNumber(*value);
            // Each end is checked against the whole range alone. Their order is checked after the
            // loop, since they may come in either order or singly: "from = 9.5" without a `to`
            // means 9.5 to 10.
            if (!time || *time < Setup::WholeFrom || *time > Setup::WholeTo)
                return bad();
            (key == QLatin1String("from") ? setup.from : setup.to) = *time;
        } else {
            result.notes << SetupNote{SetupNote::Kind::UnknownKey, lineNumber, key, {}};
        }
    }
    if (end == 0) {
        // Keeps the notes, so that a file cut short can still be reported as one of a later
        // version.
        SetupResult cut = refused(Reason::Truncated);
        cut.notes = result.notes;
        return cut;
    }
    // A microsecond written as such is one, whatever the doubles' rounding.
    if (!(setup.to > setup.from) || setup.to - setup.from < Setup::NarrowestSpan * (1 - 1e-9))
        return refused(Reason::BadSpan, 0, {},
                       numberText(setup.from) + QLatin1Char(' ') + numberText(setup.to));
    result.setup = setup;
    return result;
}

SetupResult load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Reason::Unreadable, 0, {}, file.errorString());
    // A figure's pixels or samples come before or around its setup, so it
    // may be larger than a setup file; which it is, its first bytes tell.
    const QByteArray start = file.peek(512);
    const bool figure = !looksLikeSetup(start) && FigureSetup::kindOf(start).has_value();
    const qint64 limit = figure ? MaxFigureBytes : MaxFileBytes;
    const auto tooLarge = [limit] {
        return refused(Reason::TooLarge, 0, {}, QString::number(limit >> 20));
    };
    // A device or a pipe has no size to go by: it is read up to the limit.
    if (!file.isSequential() && file.size() > limit)
        return tooLarge();
    // One byte beyond the limit tells a file that is too large from one of exactly the limit, also
    // when it grew after the size check.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Reason::Unreadable, 0, {}, file.errorString());
    if (bytes.size() > limit)
        return tooLarge();
    if (looksLikeSetup(bytes))
        return read(bytes);
    if (const auto figure = FigureSetup::kindOf(bytes)) {
        const std::optional<QByteArray> text = FigureSetup::textIn(*figure, bytes);
        if (!text)
            return refused(Reason::NoSetup);
        // The text found is held to MaxFileBytes again, however large its figure may be.
        return read(*text);
    }
    // Neither a setup nor a figure: read() finds the reason, such as NotText, or NotASetup for an
    // empty file.
    return read(bytes);
}

} // namespace SetupFile
