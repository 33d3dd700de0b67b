#pragma once

#include "setup.h"

#include <optional>

class QIODevice;
class Sound;

// A sound as a WAV file: 16-bit PCM, mono, at the sound's rate (RIFF with a
// "fmt " chunk of 16 bytes, then the samples little-endian in one "data"
// chunk), exactly the samples Play sends; with a setup, a LIST/INFO chunk
// after the samples holds it as the ICMT comment.
namespace WavWriter {

// False when the sound has nothing to play or the device fails.
bool write(const Sound &sound, QIODevice &device, const std::optional<Setup> &setup = {});

} // namespace WavWriter
