/*
 * Builds the whole WAV file in memory and hands it to the device in a single write. The sizes in
 * the header are computed before the samples are appended, so the chunks must follow in exactly
 * the order and lengths counted there.
 */
#include "wavwriter.h"

#include "figuremetadata.h"
#include "sound.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <cstdint>

namespace {

constexpr std::uint16_t Pcm = 1;
constexpr std::uint16_t Channels = 1;
constexpr std::uint16_t BitsPerSample = 16;
constexpr std::uint16_t BlockAlign = Channels * BitsPerSample / 8;
constexpr std::uint32_t FormatChunkSize = 16;

// Callers name T because it alone sets how many bytes go out: a 16-bit 1 is appended as 01 00.
template <typename T> void put(QByteArray &bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

namespace WavWriter {

bool write(const Sound &sound, QIODevice &device, const std::optional<Setup> &setup)
{
    if (!sound.playable())
        return false;
    const auto dataSize = static_cast<std::uint32_t>(sound.samples().size() * BlockAlign);
    const QByteArray info = setup ? FigureMetadata::wavInfo(*setup) : QByteArray();
    QByteArray bytes;
    bytes.reserve(44 + qsizetype(dataSize));
    bytes.append("RIFF");
    // Counts everything after this field. For 1000 samples without a setup, dataSize is 2000 and
    // the sum 4 + 24 + 2008 = 2036, in a file of 2044 bytes.
    put<std::uint32_t>(bytes, 4 + (8 + FormatChunkSize) + (8 + dataSize) +
                                  static_cast<std::uint32_t>(info.size()));
    bytes.append("WAVE");
    bytes.append("fmt ");
    put<std::uint32_t>(bytes, FormatChunkSize);
    put<std::uint16_t>(bytes, Pcm);
    put<std::uint16_t>(bytes, Channels);
    put<std::uint32_t>(bytes, Sound::SampleRate);
    put<std::uint32_t>(bytes, Sound::SampleRate * BlockAlign);
    put<std::uint16_t>(bytes, BlockAlign);
    put<std::uint16_t>(bytes, BitsPerSample);
    bytes.append("data");
    put<std::uint32_t>(bytes, dataSize);
    for (const std::int16_t sample : sound.samples())
        put<std::int16_t>(bytes, sample);
    bytes.append(info);
    return device.write(bytes) == bytes.size();
}

} // namespace WavWriter
