// The audio module on PulseAudio's client library, which reaches PulseAudio
// and, through its Pulse layer, PipeWire. One playback is one connection on
// a mainloop thread of its own: the server asks for samples as it needs them
// (the write callback), so nothing on the program's side ever waits.
#include "audiooutput.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>

namespace {

using AudioOutput::Failure;

// Enough buffered to ride out a busy moment, little enough that Stop and
// the playhead follow closely.
constexpr pa_usec_t TargetLatency = 100 * PA_USEC_PER_MSEC;

// Sorts the library's error codes into the failures a listener knows. PA_ERR_IO falls to Other
// here, since only streamChanged can tell from m_started whether it means a missing device.
Failure streamFailure(int error)
{
    switch (error) {
    case PA_ERR_NOENTITY:
        return Failure::NoDevice;
    case PA_ERR_NOTSUPPORTED:
    case PA_ERR_INVALID:
        return Failure::FormatRefused;
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_KILLED:
        return Failure::ServerGone;
    default:
        return Failure::Other;
    }
}

// begin() connects, contextChanged then opens the stream, streamChanged reports it started, wanted
// feeds it until the samples run out, and drained reports the end. Once the loop is started,
// callbacks run on its thread with its lock held, so another thread must take that lock before
// touching the members. The request is copied but its samples and listener are only pointed at, so
// both must outlive the playback.
class PulsePlayback final : public AudioOutput::Playback
{
public:
    explicit PulsePlayback(const AudioOutput::Request &request) : m_request(request) {}
    ~PulsePlayback() override;
    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    void begin();
    double position() override;

private:
    static void contextChanged(pa_context *context, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void wanted(pa_stream *stream, std::size_t bytes, void *self);
    static void drained(pa_stream *stream, int success, void *self);
    static void unanswered(pa_mainloop_api *api, pa_time_event *event, const timeval *when,
                           void *self);

    void openStream();
    void fail(Failure failure, const char *reason);
    void cancelTimeout();

    AudioOutput::Request m_request;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_time_event *m_timeout = nullptr;
    // Also the index of the next sample to send, as a mono frame is one sample; it never passes
    // m_request.frames.
    std::size_t m_written = 0; // frames
    // Set when the stream first becomes ready and never cleared, so that a later failure can be
    // told from one at the start.
    bool m_started = false;
    bool m_draining = false;
    bool m_over = false; // ended, failed or being deleted: nothing more is told
};

// A failure in here reaches the listener on the caller's own thread, before wave_audio_start has
// returned the playback.
void PulsePlayback::begin()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        fail(Failure::Other, "the audio library could not start");
        return;
    }
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, m_request.applicationName);
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop),
                                             m_request.applicationName, properties);
    pa_proplist_free(properties);
    if (!m_context) {
        fail(Failure::Other, "the audio library could not start");
        return;
    }
    pa_context_set_state_callback(m_context, contextChanged, this);

    // The loop's thread needs this lock to run, so it can call nothing back before m_timeout is
    // set and the start has been checked.
    pa_threaded_mainloop_lock(m_loop);
    // Never start a server of our own: a desktop without one has chosen so.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        fail(Failure::NoServer, pa_strerror(pa_context_errno(m_context)));
    } else {
        // The timer takes a point in time, not a delay, so the current clock is added: 3000 ms
        // means 3,000,000 microseconds from now. It covers the connection and the opening of the
        // stream, as it runs on until the stream is ready.
        m_timeout = pa_context_rttime_new(
            m_context,
            pa_rtclock_now() + pa_usec_t(m_request.answerMilliseconds) * PA_USEC_PER_MSEC,
            unanswered, this);
        if (pa_threaded_mainloop_start(m_loop) < 0)
            fail(Failure::Other, "the audio library could not start its thread");
    }
    pa_threaded_mainloop_unlock(m_loop);
}

// Must not run on the loop's own thread, so not inside a listener call made from there: stopping
// the loop waits for that thread to end.
PulsePlayback::~PulsePlayback()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    m_over = true;
    cancelTimeout();
    if (m_stream) {
        // Disconnecting changes the state, so the callbacks are taken off first.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    // Stopping waits for the loop's thread, which may need the lock to finish; holding it here
    // would hang both.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

double PulsePlayback::position()
{
    if (!m_loop)
        return -1.0;
    pa_threaded_mainloop_lock(m_loop);
    pa_usec_t played = 0;
    // The time is unknown until the stream is ready and the first timing has come from the server;
    // -1.0 keeps that apart from a true 0. 1,500,000 microseconds played gives 1.5.
    const bool known = m_stream && m_started && pa_stream_get_time(m_stream, &played) == 0;
    pa_threaded_mainloop_unlock(m_loop);
    return known ? double(played) / double(PA_USEC_PER_SEC) : -1.0;
}

void PulsePlayback::fail(Failure failure, const char *reason)
{
    // The first end wins: a lost server can fail both the context and the stream, yet the listener
    // hears of it once.
    if (m_over)
        return;
    m_over = true;
    cancelTimeout();
    m_request.listener->failed(failure, reason);
}

// Clearing the pointer lets streamChanged, fail and the destructor each call this without freeing
// the timer twice. Without a loop there is no timer either, so m_loop is not used while null.
void PulsePlayback::cancelTimeout()
{
    if (!m_timeout)
        return;
    pa_threaded_mainloop_get_api(m_loop)->time_free(m_timeout);
    m_timeout = nullptr;
}

void PulsePlayback::contextChanged(pa_context *context, void *self)
{
    auto *playback = static_cast<PulsePlayback *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        playback->openStream();
        break;
    case PA_CONTEXT_FAILED:
        playback->fail(playback->m_started ? Failure::ServerGone : Failure::NoServer,
                       pa_strerror(pa_context_errno(context)));
        break;
    default:
        break;
    }
}

void PulsePlayback::openStream()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(m_request.sampleRate), 1};
    pa_channel_map mono;
    pa_channel_map_init_mono(&mono);
    m_stream = pa_stream_new(m_context, "Waves", &format, &mono);
    if (!m_stream) {
        const int error = pa_context_errno(m_context);
        fail(streamFailure(error), pa_strerror(error));
        return;
    }
    pa_stream_set_state_callback(m_stream, streamChanged, this);
    pa_stream_set_write_callback(m_stream, wanted, this);
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    // At 48000 Hz, 100 ms of 16-bit mono is 4800 frames or 9600 bytes. The fields set to -1 leave
    // the choice to the server.
    buffer.tlength = std::uint32_t(pa_usec_to_bytes(TargetLatency, &format));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    // The first flag makes the target latency count the device's buffer too; the timing flags let
    // position() answer from a running estimate instead of asking the server at each call.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                         PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
        const int error = pa_context_errno(m_context);
        fail(streamFailure(error), pa_strerror(error));
    }
}

void PulsePlayback::streamChanged(pa_stream *stream, void *self)
{
    auto *playback = static_cast<PulsePlayback *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        // A stream can still become ready after the timeout was reported as a failure, and must
        // then not be announced as started.
        if (playback->m_over || playback->m_started)
            break;
        playback->m_started = true;
        playback->cancelTimeout();
        playback->m_request.listener->started();
        break;
    case PA_STREAM_FAILED: {
        const int error = pa_context_errno(playback->m_context);
        // PipeWire's PulseAudio layer fails a stream that its session
        // manager finds no sink for with an I/O error, before it is ready.
        const Failure failure =
            error == PA_ERR_IO && !playback->m_started ? Failure::NoDevice : streamFailure(error);
        playback->fail(failure, pa_strerror(error));
        break;
    }
    default:
        break;
    }
}

void PulsePlayback::wanted(pa_stream *stream, std::size_t bytes, void *self)
{
    auto *playback = static_cast<PulsePlayback *>(self);
    if (playback->m_over)
        return;
    const AudioOutput::Request &request = playback->m_request;
    // The server asks in bytes and may want more than is left: 9600 bytes with 1000 frames to go
    // gives 1000, not 4800. This limit also keeps the subtraction from wrapping below zero.
    const std::size_t frames =
        std::min(bytes / sizeof(std::int16_t), request.frames - playback->m_written);
    if (frames > 0) {
        // With no free callback given, the library copies the samples.
        if (pa_stream_write(stream, request.samples + playback->m_written,
                            frames * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            const int error = pa_context_errno(playback->m_context);
            playback->fail(streamFailure(error), pa_strerror(error));
            return;
        }
        playback->m_written += frames;
    }
    // The last write only fills the buffer; the drain tells when it has been heard. The server may
    // ask again meanwhile, and m_draining keeps it to one drain. A request of no frames comes here
    // on the first call.
    if (playback->m_written == request.frames && !playback->m_draining) {
        playback->m_draining = true;
        pa_operation *drain = pa_stream_drain(stream, drained, self);
        // This gives up only our reference; the operation goes on and drained still runs.
        if (drain)
            pa_operation_unref(drain);
    }
}

void PulsePlayback::drained(pa_stream * /*stream*/, int success, void *self)
{
    auto *playback = static_cast<PulsePlayback *>(self);
    if (playback->m_over)
        return;
    if (!success) {
        playback->fail(Failure::Other, pa_strerror(pa_context_errno(playback->m_context)));
        return;
    }
    playback->m_over = true;
    playback->m_request.listener->ended();
}

void PulsePlayback::unanswered(pa_mainloop_api * /*api*/, pa_time_event * /*event*/,
                               const timeval * /*when*/, void *self)
{
    // fail frees the very timer that is firing, which the library allows inside its callback.
    static_cast<PulsePlayback *>(self)->fail(Failure::NoServer, "it did not answer in time");
}

} // namespace

extern "C" __attribute__((visibility("default"))) AudioOutput::Playback *
wave_audio_start(int version, const AudioOutput::Request &request)
{
    // Compared before anything in the request is read, as another version may lay it out
    // differently.
    if (version != AudioOutput::Version)
        return nullptr;
    // The caller owns the result and deletes it. It is returned even when begin() failed, which
    // only the listener is told; null means a version mismatch.
    auto *playback = new PulsePlayback(request);
    playback->begin();
    return playback;
}
