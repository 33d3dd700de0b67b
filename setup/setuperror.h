#pragma once

#include <QString>

// Why a file could not be read as a setup, and where. The words for the
// person are the caller's to choose (setupmessage.h).
struct SetupError
{
    enum class Reason
    {
        Unreadable,   // the file cannot be opened or read (detail: the system's reason)
        TooLarge,     // over the limit, refused before reading (detail: the limit in MB)
        NotText,      // not UTF-8 text: binary data, a NUL or a control character
        NotASetup,    // text whose first line does not name the format
        Truncated,    // no closing line: the file was cut short
        TextAfterEnd, // something other than blank lines after the closing line
        NotAKeyLine,  // a line that is not `key = value`
        RepeatedKey,  // a key given a second time
        BadValue,     // a value that is not one for its key (detail: the value)
        BadEscape,    // a backslash not followed by one of the escapes
        FieldTooLong, // a field's text longer than SetupFile::MaxFieldLength
        BadSpan,      // `to` not after `from`, or too narrow (detail: "from to")
        NoSetup       // a figure that holds no setup of this program
    };

    Reason reason = Reason::NotASetup;
    // The line it concerns, from 1; 0 for the file as a whole.
    int line = 0;
    QString key;
    QString detail;

    bool operator==(const SetupError &) const = default;
};

// What was read past without refusing the file.
struct SetupNote
{
    enum class Kind
    {
        UnknownKey,  // a key this version does not know, ignored
        NewerVersion // a later version of the format, read as far as it goes
    };

    Kind kind = Kind::UnknownKey;
    int line = 0;
    QString key;
    // The file's version, for NewerVersion.
    QString version;

    bool operator==(const SetupNote &) const = default;
};
