#pragma once

#include <cstddef>
#include <cstdint>

// What the program and its audio module share. The module is loaded only
// when the first sound is played, so the program's start-up never loads an
// audio library; this header is all the two have in common: plain C++, no
// Qt, and nothing that one side allocates and the other frees.
namespace AudioOutput {

constexpr int Version = 1;
constexpr const char *StartSymbol = "wave_audio_start";

enum class Failure
{
    NoServer,      // none answered, or it refused the connection
    NoDevice,      // it has nowhere to play
    FormatRefused, // the device will not take 16-bit mono at the rate
    ServerGone,    // it went away while playing
    Other
};

// Told how a playback goes, on the module's own thread: each call only
// passes the news on, and none comes once the playback is deleted.
class Listener
{
public:
    virtual void started() = 0; // the server has taken the stream
    virtual void ended() = 0;   // every sample has been played
    // `reason` is the audio library's own words, valid during the call.
    virtual void failed(Failure failure, const char *reason) = 0;

protected:
    ~Listener() = default;
};

struct Request
{
    const std::int16_t *samples = nullptr; // mono, kept alive by the caller
    std::size_t frames = 0;
    int sampleRate = 0;
    Listener *listener = nullptr;
    const char *applicationName = "";
    // A server that has not taken the stream by then counts as none.
    int answerMilliseconds = 5000;
};

// One sound being played. Deleting it stops the sound at once.
class Playback
{
public:
    virtual ~Playback() = default;
    // Seconds of the sound heard so far, or a negative number until known.
    virtual double position() = 0;
};

// The module's one entry point, found by StartSymbol. It never returns null
// for a matching version: a failure to start is told to the listener (it
// may be told before this returns).
using Start = Playback *(*)(int version, const Request &request);

} // namespace AudioOutput
