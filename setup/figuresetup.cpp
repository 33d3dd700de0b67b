/*
 * Finds the setup text stored in the bytes of a PNG, SVG, PDF or WAV, without parsing that text.
 * kindOf() tells the format from the first bytes and textIn() passes the bytes to that format's
 * search, so the kind should come from kindOf() on the same bytes. Each search hands what it finds
 * to ifSetup(), which drops text that does not start as a setup. No state is kept between calls.
 */
#include "figuresetup.h"

#include "setupfile.h"

#include <QString>
#include <QtEndian>
#include <QXmlStreamReader>

#include <cstdint>

namespace {

constexpr QByteArrayView PngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t bigEndian(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<std::uint32_t>(bytes.data() + at);
}

std::uint32_t littleEndian(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + at);
}

// Only a setup of this program's counts, whatever else a comment says.
std::optional<QByteArray> ifSetup(QByteArray text)
{
    if (!SetupFile::looksLikeSetup(text))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> inPng(QByteArrayView bytes)
{
    const QByteArrayView keyword(FigureSetup::PngKeyword);
    qsizetype at = PngSignature.size();
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, 12 bytes when
    // empty. With 100 bytes and at = 33, at most 55 can be data; a length of 56 ends the search
    // before sliced() runs past the end.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > std::uint32_t(bytes.size() - at - 12))
            return std::nullopt;
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        const QByteArrayView data = bytes.sliced(at + 8, length);
        if (type == "IEND")
            return std::nullopt;
        // keyword, 0, compression flag, method, language tag, 0, translated keyword, 0, text
        if (type == "iTXt" && data.startsWith(keyword) && data.size() > keyword.size() + 2 &&
            data[keyword.size()] == '\0') {
            const bool compressed = data[keyword.size() + 1] != '\0';
            // The 23-character keyword, its 0 and two compression bytes put the language tag at
            // 26. The two passes skip that tag and the translated keyword, either of which may be
            // empty.
            qsizetype rest = keyword.size() + 3;
            for (int skip = 0; skip < 2; ++skip) {
                const qsizetype zero = data.indexOf('\0', rest);
                if (zero < 0)
                    return std::nullopt;
                rest = zero + 1;
            }
            const QByteArrayView text = data.sliced(rest);
            if (!compressed)
                return ifSetup(text.toByteArray());
            // qUncompress wants the size first; the limit is the setup file's.
            QByteArray sized(4, '\0');
            qToBigEndian<std::uint32_t>(std::uint32_t(SetupFile::MaxFileBytes), sized.data());
            // Data that cannot be decompressed comes back empty, which ifSetup() turns into none.
            return ifSetup(qUncompress(sized + text.toByteArray()));
        }
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

std::optional<QByteArray> inXml(QByteArrayView xml)
{
    QXmlStreamReader reader(xml.toByteArray());
    // Malformed XML ends the loop too, as the reader is then at its end.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.namespaceUri() == QLatin1String(FigureSetup::XmlNamespace) &&
            reader.name() == QLatin1String(FigureSetup::XmlElement))
            return ifSetup(reader.readElementText().toUtf8());
    }
    return std::nullopt;
}

std::optional<QByteArray> inPdf(QByteArrayView bytes)
{
    // The XMP packet is an uncompressed stream, so that any tool can find it.
    qsizetype from = 0;
    while ((from = bytes.indexOf("<x:xmpmeta", from)) >= 0) {
        const QByteArrayView close("</x:xmpmeta>");
        const qsizetype to = bytes.indexOf(close, from);
        if (to < 0)
            return std::nullopt;
        if (auto text = inXml(bytes.sliced(from, to + close.size() - from)))
            return text;
        // A packet without a setup does not end the search: it goes on from the closing tag.
        from = to;
    }
    return std::nullopt;
}

std::optional<QByteArray> inWav(QByteArrayView bytes)
{
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = littleEndian(bytes, at + 4);
        if (length > std::uint32_t(bytes.size() - at - 8))
            return std::nullopt;
        const QByteArrayView chunk = bytes.sliced(at + 8, length);
        if (bytes.sliced(at, 4) == "LIST" && chunk.startsWith("INFO")) {
            qsizetype sub = 4;
            while (sub + 8 <= chunk.size()) {
                const std::uint32_t size = littleEndian(chunk, sub + 4);
                if (size > std::uint32_t(chunk.size() - sub - 8))
                    return std::nullopt;
                if (chunk.sliced(sub, 4) == "ICMT") {
                    QByteArrayView text = chunk.sliced(sub + 8, size);
                    // The comment ends at its first 0; left in, that byte would make
                    // SetupFile::read() refuse the text as binary.
                    const qsizetype zero = text.indexOf('\0');
                    if (zero >= 0)
                        text.truncate(zero);
                    return ifSetup(text.toByteArray());
                }
                sub += 8 + qsizetype(size) + (size & 1);
            }
        }
        // Chunks start at even offsets and the padding byte is not in the length: 5 bytes of data
        // move the offset by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(length) + (length & 1);
    }
    return std::nullopt;
}

} // namespace

namespace FigureSetup {

std::optional<Kind> kindOf(QByteArrayView bytes)
{
    if (bytes.startsWith(PngSignature))
        return Kind::Png;
    if (bytes.startsWith("%PDF-"))
        return Kind::Pdf;
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WAVE")
        return Kind::Wav;
    // SetupFile::load() peeks at 512 bytes too, so its early look and its look at the whole file
    // give the same kind.
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 512));
    if ((start.startsWith("<?xml") || start.startsWith("<svg")) && start.contains("<svg"))
        return Kind::Svg;
    return std::nullopt;
}

std::optional<QByteArray> textIn(Kind kind, QByteArrayView bytes)
{
    switch (kind) {
    case Kind::Png:
        return inPng(bytes);
    case Kind::Svg:
        return inXml(bytes);
    case Kind::Pdf:
        return inPdf(bytes);
    case Kind::Wav:
        break;
    }
    return inWav(bytes);
}

} // namespace FigureSetup
