#pragma once

#include "figuresetup.h"

#include <QByteArray>
#include <QtEndian>

#include <optional>

// A figure of the program's with the setup it carries taken out again, to
// compare it with one written without, and the setup's text that was in it.
// Only what the export adds is taken: the PNG's iTXt chunk, the SVG's
// <metadata> line by line, the WAV's LIST after its samples.
struct WithoutSetup
{
    QByteArray bytes;
    std::optional<QByteArray> setup;
};

inline WithoutSetup withoutSetup(QByteArray bytes)
{
    const auto kind = FigureSetup::kindOf(bytes);
    if (!kind)
        return {bytes, std::nullopt};
    WithoutSetup out{{}, FigureSetup::textIn(*kind, bytes)};
    switch (*kind) {
    case FigureSetup::Kind::Png: {
        const qsizetype type = bytes.indexOf(QByteArray("iTXt") + FigureSetup::PngKeyword);
        if (type >= 4)
            bytes.remove(type - 4, 12 + qFromBigEndian<quint32>(bytes.constData() + type - 4));
        break;
    }
    case FigureSetup::Kind::Svg: {
        const qsizetype from = bytes.indexOf(" <metadata");
        const QByteArray close("</metadata>\n");
        const qsizetype to = bytes.indexOf(close, from);
        if (from >= 0 && to >= 0)
            bytes.remove(from, to + close.size() - from);
        break;
    }
    case FigureSetup::Kind::Wav: {
        const qsizetype data = bytes.indexOf("data", 12);
        if (data > 0 && data + 8 <= bytes.size()) {
            const auto end = data + 8 + qFromLittleEndian<quint32>(bytes.constData() + data + 4);
            if (end < bytes.size() && bytes.mid(end, 4) == "LIST") {
                bytes.truncate(end);
                qToLittleEndian<quint32>(quint32(bytes.size() - 8), bytes.data() + 4);
            }
        }
        break;
    }
    case FigureSetup::Kind::Pdf:
        break;
    }
    out.bytes = bytes;
    return out;
}
