#pragma once

#include "audiooutput.h"
#include "playfailure.h"
#include "sound.h"

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

// Plays a sound through the audio module, which it loads on the first
// play(), so that nothing of an audio library is loaded before. play()
// returns at once: the module's thread takes the samples as the sound server
// asks for them, and what happens comes back as signals on this object's
// thread. One sound at a time; a new play() stops the one before.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // The module beside the program: <bindir>/../<libdir>/wave-interference.
    static QString defaultModulePath();

    explicit SoundPlayer(const QString &modulePath = defaultModulePath(),
                         QObject *parent = nullptr);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // The module to load; only before the first play() has loaded one.
    void setModulePath(const QString &path);

    void play(Sound sound);
    // Stops the sound at once, with no signal.
    void stop();
    // From play() until finished, failed or stop.
    bool isPlaying() const { return bool(m_playback); }
    // Seconds of the sound heard so far; 0 until the server says.
    double position() const;
    bool moduleLoaded() const { return m_module.isLoaded(); }

signals:
    void started();
    void finished();
    void failed(PlayFailure failure, const QString &reason);

private:
    class Relay;

    bool loadModule();
    void end();
    void onStarted(std::uint64_t generation);
    void onEnded(std::uint64_t generation);
    void onFailed(std::uint64_t generation, PlayFailure failure, const QString &reason);

    QLibrary m_module;
    AudioOutput::Start m_start = nullptr;
    Sound m_sound;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<AudioOutput::Playback> m_playback;
    // Counts plays, so that news of a sound already stopped is dropped.
    std::uint64_t m_generation = 0;
    // A server that stops taking samples, without going away, must not
    // leave the sound playing for ever.
    QTimer m_watchdog;
};
