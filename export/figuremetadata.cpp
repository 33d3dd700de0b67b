/*
 * Wraps the one text that SetupFile::write gives in the container each format needs: a PNG chunk,
 * an SVG element, an XMP packet or a WAV list. The binary containers are put together byte by
 * byte, with sizes in the byte order of their format, while the XML ones go through
 * QXmlStreamWriter, which escapes the text. The functions share no state and can be called in any
 * order.
 */
#include "figuremetadata.h"

#include "figuresetup.h"
#include "setupfile.h"

#include <QtEndian>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <cstdint>

namespace {

template <typename T> void putBig(QByteArray &bytes, T value)
{
    // The type fixes how many bytes are written: as a uint32_t, 18 becomes 00 00 00 12 in
    // hexadecimal, the order PNG uses.
    const T big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char *>(&big), sizeof big);
}

template <typename T> void putLittle(QByteArray &bytes, T value)
{
    // The order RIFF files use: 18 as a uint32_t becomes 12 00 00 00 in hexadecimal.
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// The length is given because the bytes begin with NULs, where counting up to the first NUL would
// give 0.
constexpr QByteArrayView PngEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);

} // namespace

namespace FigureMetadata {

QByteArray pngWithSetup(const QByteArray &png, const Setup &setup)
{
    if (!png.endsWith(PngEnd))
        return png;
    // keyword, NUL, not compressed, method 0, no language tag, no translated
    // keyword, the text
    QByteArray data(FigureSetup::PngKeyword);
    // The explicit 5 is needed: as a C string, this literal would append nothing.
    data.append("\0\0\0\0\0", 5);
    data.append(SetupFile::write(setup));
    QByteArray chunk;
    // The length counts the data alone, without the type or the checksum.
    putBig<std::uint32_t>(chunk, std::uint32_t(data.size()));
    chunk.append("iTXt");
    chunk.append(data);
    // The checksum covers the type and the data but not the length, hence the 4 bytes skipped. It
    // has to be taken before it is itself appended.
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef *>(chunk.constData() + 4), uInt(chunk.size() - 4));
    putBig<std::uint32_t>(chunk, std::uint32_t(crc));
    QByteArray out = png;
    // IEND must stay last: in a PNG of 1000 bytes the chunk goes in at 988.
    out.insert(out.size() - PngEnd.size(), chunk);
    return out;
}

void writeSvgMetadata(QXmlStreamWriter &xml, const Setup &setup)
{
    xml.writeStartElement(QStringLiteral("metadata"));
    // Called after the start element, this declares the prefix on metadata itself, and the element
    // inside uses it.
    xml.writeNamespace(QLatin1String(FigureSetup::XmlNamespace), QStringLiteral("wi"));
    xml.writeStartElement(QLatin1String(FigureSetup::XmlNamespace),
                          QLatin1String(FigureSetup::XmlElement));
    xml.writeCharacters(QString::fromUtf8(SetupFile::write(setup)));
    xml.writeEndElement();
    xml.writeEndElement();
}

QString subjectOf(const Setup &setup)
{
    if (!setup.description.isEmpty())
        return setup.description;
    // The texts as typed: the subject says what was asked for.
    const auto &t = setup.texts;
    // One arg call with all the texts fills the places in a single pass, so a typed "%2" is left
    // as typed. An unplotted wave 1 of 21 Hz and amplitude 1 reads "Wave 1: 21 Hz, amplitude 1
    // (not plotted); ...".
    return QStringLiteral("Wave 1: %1 Hz, amplitude %2%3; wave 2: %4 Hz, amplitude %5, phase "
                          "difference %6 pi%7")
        .arg(t[0], t[1], setup.waves[0] ? QString() : QStringLiteral(" (not plotted)"), t[2], t[3],
             t[4], setup.waves[1] ? QString() : QStringLiteral(" (not plotted)"));
}

QByteArray xmp(const QString &title, const Setup &setup)
{
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmpNs = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Declared before any element is open, these namespaces go on the xmpmeta element that
    // follows, and everything inside it shares the prefixes.
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmpNs, QStringLiteral("xmp"));
    xml.writeNamespace(QLatin1String(FigureSetup::XmlNamespace), QStringLiteral("wi"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    // XMP keeps title and description as lists of alternatives by language; each gets one entry,
    // the default.
    const auto alternative = [&](const QString &name, const QString &text) {
        xml.writeStartElement(dc, name);
        xml.writeStartElement(rdf, QStringLiteral("Alt"));
        xml.writeStartElement(rdf, QStringLiteral("li"));
        xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    alternative(QStringLiteral("title"), title);
    alternative(QStringLiteral("description"), subjectOf(setup));
    xml.writeTextElement(xmpNs, QStringLiteral("CreatorTool"), QStringLiteral("wave-interference"));
    xml.writeTextElement(QLatin1String(FigureSetup::XmlNamespace),
                         QLatin1String(FigureSetup::XmlElement),
                         QString::fromUtf8(SetupFile::write(setup)));
    // Closes Description, RDF and xmpmeta, so that the closing instruction stands outside them
    // all.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    // Auto-formatting can put line breaks around the packet; these are trimmed and exactly one is
    // put at the end.
    return out.trimmed() + '\n';
}

QByteArray wavInfo(const Setup &setup)
{
    QByteArray comment = SetupFile::write(setup);
    comment.append('\0');
    // Taken before the padding: the chunk's size leaves out the pad byte that brings it to an even
    // length, while the list's size includes it. A setup of 100 bytes gives 101 here with its NUL,
    // 102 once padded.
    const auto commentSize = std::uint32_t(comment.size());
    if (comment.size() % 2 != 0)
        comment.append('\0');
    QByteArray list;
    list.append("LIST");
    // 4 bytes for "INFO" and 8 for the comment's name and size: with 102 bytes of comment, 114.
    putLittle<std::uint32_t>(list, std::uint32_t(4 + 8 + comment.size()));
    list.append("INFO");
    list.append("ICMT");
    putLittle<std::uint32_t>(list, commentSize);
    list.append(comment);
    return list;
}

} // namespace FigureMetadata
