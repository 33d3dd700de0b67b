#pragma once

#include "setup.h"
#include "setupresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The setup format, `*.wave`: UTF-8 text a person can read and edit.
//
//     wave-interference setup 1
//     frequency1 = 440
//     ...
//     end
//
// The first line names the format and its version; then `key = value`
// lines, blank lines and `#` comments in any order; the closing line `end`
// tells a whole file from one cut short. In a value, a backslash starts an
// escape (\\ \n \r \t, \s for a space at either end, \uXXXX for any other
// character that is not printable), so that any text round-trips. The same
// text is what every figure carries.
namespace SetupFile {

inline constexpr int Version = 1;
inline constexpr const char *Magic = "wave-interference setup";
// Refused before reading: a setup is a few hundred bytes.
inline constexpr qint64 MaxFileBytes = 1 << 20;
// A figure that carries one: a large PNG of the report, a WAV of 960 kB.
inline constexpr qint64 MaxFigureBytes = qint64(64) << 20;
inline constexpr qsizetype MaxFieldLength = 10000;

QByteArray write(const Setup &setup);

// Pure: the text in, a setup or a reason out.
SetupResult read(QByteArrayView bytes);

// Whether the bytes start as a setup does (after a byte-order mark).
bool looksLikeSetup(QByteArrayView bytes);

// A file: a setup, or a figure of this program's own holding one. Its size
// is checked before anything is read: at most MaxFileBytes for a setup,
// MaxFigureBytes for a figure, told apart by its first bytes.
SetupResult load(const QString &path);

} // namespace SetupFile
