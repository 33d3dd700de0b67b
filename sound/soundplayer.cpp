/*
 * Runs one playback at a time through a library loaded on demand, and turns its callbacks into
 * signals. Each play gets a new generation number and a relay that carries it; the relay queues
 * every callback to the player's thread, where a number that is no longer current is dropped. The
 * samples, the relay and the playback must outlive each other in that order, so teardown goes
 * through one function that drops the playback before the relay. A timer armed when the sound
 * starts ends a playback that never reports its end.
 */
#include "soundplayer.h"

#include "audiooutput.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <chrono>
#include <string>
#include <utility>

namespace {

// Past the sound's length, the time a server may fall behind before the
// sound counts as stuck.
constexpr int StallMilliseconds = 5000;

PlayFailure playFailure(AudioOutput::Failure failure)
{
    switch (failure) {
    case AudioOutput::Failure::NoServer:
        return PlayFailure::NoServer;
    case AudioOutput::Failure::NoDevice:
        return PlayFailure::NoDevice;
    case AudioOutput::Failure::FormatRefused:
        return PlayFailure::FormatRefused;
    case AudioOutput::Failure::ServerGone:
        return PlayFailure::ServerGone;
    case AudioOutput::Failure::Other:
        break;
    }
    return PlayFailure::Other;
}

} // namespace

// Passes the module's news, from its thread, to the player's: queued, and
// marked with the play it belongs to.
class SoundPlayer::Relay final : public AudioOutput::Listener
{
public:
    Relay(SoundPlayer *player, std::uint64_t generation)
        : m_player(player), m_generation(generation)
    {}
    Relay(const Relay &) = delete;
    Relay &operator=(const Relay &) = delete;
    ~Relay() = default;

    void started() override
    {
        // The player is the context object, so Qt discards calls still queued when it is destroyed
        // and the raw pointer in the lambda is not used after that.
        QMetaObject::invokeMethod(
            m_player, [player = m_player, g = m_generation] { player->onStarted(g); },
            Qt::QueuedConnection);
    }
    void ended() override
    {
        QMetaObject::invokeMethod(
            m_player, [player = m_player, g = m_generation] { player->onEnded(g); },
            Qt::QueuedConnection);
    }
    void failed(AudioOutput::Failure failure, const char *reason) override
    {
        // The failure and its text are converted before queuing, so `reason` need only stay valid
        // during this call.
        QMetaObject::invokeMethod(
            m_player,
            [player = m_player, g = m_generation, f = playFailure(failure),
             text = QString::fromLocal8Bit(reason)] { player->onFailed(g, f, text); },
            Qt::QueuedConnection);
    }

private:
    SoundPlayer *m_player;
    std::uint64_t m_generation;
};

QString SoundPlayer::defaultModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" WAVE_AUDIO_MODULE);
}

SoundPlayer::SoundPlayer(const QString &modulePath, QObject *parent)
    : QObject(parent), m_module(modulePath)
{
    m_watchdog.setSingleShot(true);
    // Ending first means isPlaying() is already false when the signal arrives, and a slot may call
    // play() without its new sound being torn down here.
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        end();
        emit failed(PlayFailure::Stalled, QString());
    });
}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::setModulePath(const QString &path)
{
    // After a failed load the path can still be changed; once a library is loaded the call is
    // ignored.
    if (!m_module.isLoaded())
        m_module.setFileName(path);
}

bool SoundPlayer::loadModule()
{
    // The resolved function is kept, so later plays skip both steps. If the library loads but
    // lacks the symbol, this stays null and the next play() tries again.
    if (m_start)
        return true;
    if (!m_module.load())
        return false;
    m_start = reinterpret_cast<AudioOutput::Start>(m_module.resolve(AudioOutput::StartSymbol));
    return m_start != nullptr;
}

void SoundPlayer::play(Sound sound)
{
    // The old playback must be gone before m_sound is overwritten below, as it was given a pointer
    // into those samples.
    stop();
    if (!loadModule()) {
        emit failed(PlayFailure::NoModule, m_module.errorString());
        return;
    }
    m_sound = std::move(sound);
    // stop() has already counted once, so the first play runs as generation 2.
    ++m_generation;
    m_relay = std::make_unique<Relay>(this, m_generation);
    AudioOutput::Request request;
    request.samples = m_sound.samples().data();
    request.frames = m_sound.samples().size();
    request.sampleRate = Sound::SampleRate;
    request.listener = m_relay.get();
    const std::string name = QCoreApplication::applicationName().toStdString();
    request.applicationName = name.c_str();
    // News sent from the module's thread during this call is queued, so it is handled only after
    // m_playback has been set.
    m_playback.reset(m_start(AudioOutput::Version, request));
    if (!m_playback) {
        m_relay.reset();
        emit failed(PlayFailure::NoModule, tr("the audio module is of another version"));
    }
}

void SoundPlayer::stop()
{
    // Raising the number makes news already queued for this sound stale, so no signal follows a
    // stop.
    ++m_generation;
    end();
}

void SoundPlayer::end()
{
    m_watchdog.stop();
    // The playback first: once it is gone the module tells the relay nothing.
    m_playback.reset();
    m_relay.reset();
}

double SoundPlayer::position() const
{
    if (!m_playback)
        return 0.0;
    const double heard = m_playback->position();
    return heard < 0 ? 0.0 : heard;
}

void SoundPlayer::onStarted(std::uint64_t generation)
{
    // The number catches news of an earlier play; the null test catches news of this one after
    // end(), which leaves the number unchanged.
    if (generation != m_generation || !m_playback)
        return;
    // In milliseconds: 480000 samples at 48000 a second give 10000, so the timer fires after
    // 15000.
    const auto length = qint64(m_sound.samples().size()) * 1000 / Sound::SampleRate;
    m_watchdog.start(std::chrono::milliseconds(length + StallMilliseconds));
    emit started();
}

void SoundPlayer::onEnded(std::uint64_t generation)
{
    if (generation != m_generation || !m_playback)
        return;
    end();
    emit finished();
}

void SoundPlayer::onFailed(std::uint64_t generation, PlayFailure failure, const QString &reason)
{
    if (generation != m_generation || !m_playback)
        return;
    end();
    emit failed(failure, reason);
}
