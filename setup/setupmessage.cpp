/*
 * Puts a SetupError or a SetupNote into one sentence for the person, with the file's name first.
 * The templates go through Translation::translate() before their places are filled, so a
 * translation can put the numbered places in another order. What `detail` holds depends on the
 * reason, as SetupFile::read() and load() fill it, so a change there has to be matched here.
 */
#include "setupmessage.h"

#include "setupfile.h"
#include "translation.h"

#include <QStringList>

// Every argument in one arg() call, so that a file name with a %2 in it is
// not taken for a place to fill.
QString setupMessage(const QString &fileName, const SetupError &error)
{
    using Reason = SetupError::Reason;
    const QString line = QString::number(error.line);
    // There is no default, so a compiler that checks switches over enums can point out a new
    // Reason without a case. Such a reason would get the sentence at the end, the one for NoSetup.
    switch (error.reason) {
    case Reason::Unreadable:
        return Translation::translate("SetupMessage", "%1 cannot be read (%2).")
            .arg(fileName, error.detail);
    // The detail is the limit that applied, in MB: 1 for a setup, 64 for a figure.
    case Reason::TooLarge:
        return Translation::translate(
                   "SetupMessage",
                   "%1 is over %2 MB, too large to be read for a setup of this program.")
            .arg(fileName, error.detail);
    case Reason::NotText:
        return Translation::translate("SetupMessage",
                                      "%1 is not a setup: it holds binary data, not text.")
            .arg(fileName);
    case Reason::NotASetup:
        return Translation::translate(
                   "SetupMessage", "%1 is not a setup of this program: its first line does not say "
                                   "\"wave-interference setup\".")
            .arg(fileName);
    case Reason::Truncated:
        return Translation::translate("SetupMessage",
                                      "%1 was cut short: its closing line \"end\" is missing.")
            .arg(fileName);
    case Reason::TextAfterEnd:
        return Translation::translate("SetupMessage",
                                      "%1: line %2: there is text after the closing line \"end\".")
            .arg(fileName, line);
    case Reason::NotAKeyLine:
        return Translation::translate(
                   "SetupMessage", "%1: line %2: this is not a line of the form \"key = value\".")
            .arg(fileName, line);
    case Reason::RepeatedKey:
        return Translation::translate("SetupMessage", "%1: line %2: %3 is given twice.")
            .arg(fileName, line, error.key);
    case Reason::BadValue:
        return Translation::translate("SetupMessage", "%1: line %2: \"%3\" is not a value for %4.")
            .arg(fileName, line, error.detail, error.key);
    case Reason::BadEscape:
        return Translation::translate(
                   "SetupMessage",
                   "%1: line %2: the value of %3 has a backslash that starts no escape (\\\\, "
                   "\\n, \\r, \\t, \\s or \\uXXXX).")
            .arg(fileName, line, error.key);
    case Reason::FieldTooLong:
        return Translation::translate("SetupMessage",
                                      "%1: line %2: the text of %3 is over %4 characters long.")
            .arg(fileName, line, error.key, QString::number(SetupFile::MaxFieldLength));
    case Reason::BadSpan: {
        // read() joins the two numbers with one space and numberText() puts none inside them, so
        // "7 3" splits into 7 and 3. value() gives an empty text, not a failed index, if one is
        // absent. The width named in the sentence is Setup::NarrowestSpan written out, so the two
        // have to change together.
        const QStringList ends = error.detail.split(QLatin1Char(' '));
        return Translation::translate("SetupMessage",
                                      "%1: the span from %2 to %3 s cannot be shown: it must end "
                                      "after it begins and be at least 0.000001 s wide.")
            .arg(fileName, ends.value(0), ends.value(1));
    }
    case Reason::NoSetup:
        break;
    }
    return Translation::translate("SetupMessage", "%1 holds no setup of this program.")
        .arg(fileName);
}

QString setupNoteText(const QString &fileName, const SetupNote &note)
{
    // The version is shown with the digits the file has, which may be too many for an int.
    if (note.kind == SetupNote::Kind::NewerVersion)
        return Translation::translate(
                   "SetupMessage",
                   "%1 is a setup of a later version (%2); what this version knows of it is "
                   "read.")
            .arg(fileName, note.version);
    // Serves UnknownKey, and would serve any kind added without a branch of its own.
    return Translation::translate("SetupMessage",
                                  "%1: line %2: %3 is not known to this version and is ignored.")
        .arg(fileName, QString::number(note.line), note.key);
}
