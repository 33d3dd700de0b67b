#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Where a figure of this program's own carries its setup, the same text as a
// setup file, each in its format's standard place: a PNG in an iTXt chunk
// with the program's keyword, an SVG in its <metadata>, a PDF in its XMP
// metadata, both as an element in the program's namespace, and a WAV in
// the ICMT comment of its LIST/INFO chunk. Finding it is pure: bytes in, the
// text or nothing out.
namespace FigureSetup {

enum class Kind
{
    Png,
    Svg,
    Pdf,
    Wav
};

inline constexpr const char *PngKeyword = "wave-interference setup";
inline constexpr const char *XmlNamespace = "http://waveinterference.org/ns/setup/1/";
inline constexpr const char *XmlElement = "setup";

// What the bytes are, by their first bytes; none for anything else.
std::optional<Kind> kindOf(QByteArrayView bytes);

// The setup's text the figure holds, or none when it holds none of this
// program's.
std::optional<QByteArray> textIn(Kind kind, QByteArrayView bytes);

} // namespace FigureSetup
