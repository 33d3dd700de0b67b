#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A sound server of the test's own, on a private socket in a folder that
// holds its runtime, state and home: it never meets the machine's own server
// or the user's settings, and several run side by side. Clients reach it
// through the PulseAudio protocol, which the program speaks. It is either a
// PulseAudio or a PipeWire with its PulseAudio layer and a WirePlumber of its
// own (no device monitors, so it never touches the machine's sound cards);
// WAVE_SOUND_SERVER (pulseaudio, the default, or pipewire) chooses.
//
// Its one output is a pipe sink at 48 kHz mono, paced by the system clock as
// a null sink is, whose output (what the sink was fed, mixed at full volume,
// which leaves a lone stream's samples as they were sent) is recorded from
// the start. A null sink's monitor would not do: it misses the first 5 to
// 20 ms of a stream that wakes the sink or joins it while it plays, which the
// sink renders after the monitor has passed that moment on. The server is
// stopped and the folder removed when this is destroyed, however the test
// ends.
//
// As root, PulseAudio 16 only warns that it is not meant to run so without
// --system, and runs; --system would want the pulse user and the system's
// folders, so it is not used.
class SoundServer
{
public:
    enum class Output
    {
        Sink,
        None // a server with nowhere to play
    };

    enum class Kind
    {
        PulseAudio,
        PipeWire
    };

    explicit SoundServer(Output output = Output::Sink);
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // The server WAVE_SOUND_SERVER chooses, and its name for messages.
    static Kind chosen();
    static QString name();

    // Starts it and waits until it answers. Empty on success, otherwise why
    // it could not start (then the test skips).
    QString start();
    // SIGKILL, as a server that crashes or is killed goes.
    void kill();
    // SIGSTOP: the socket stays, and nothing answers on it.
    void freeze();
    void stop();
    bool isRunning() const;

    // PULSE_SERVER for a client.
    QString address() const;
    // The environment a client of this server runs in, with no display.
    QProcessEnvironment clientEnvironment() const;

    // What the sink has played since the server started, 16-bit mono at
    // 48 kHz: silence, then whatever was sent.
    QByteArray recorded();

private:
    QString startPulseAudio(const QProcessEnvironment &environment);
    QString startPipeWire(const QProcessEnvironment &environment);
    QString waitUntilAnswering();
    QProcess *answering() const; // the process on the clients' socket
    bool answers();
    QString pactl(const QStringList &arguments);
    QString startRecording();
    void finish(std::unique_ptr<QProcess> &process);

    Output m_output;
    Kind m_kind;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_layer;   // PipeWire's PulseAudio layer
    std::unique_ptr<QProcess> m_manager; // PipeWire's session manager
    std::unique_ptr<QProcess> m_recorder;
};
