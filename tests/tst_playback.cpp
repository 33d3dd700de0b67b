// Play on a real sound server: a PulseAudio of the test's own, whose sink's
// output is recorded. What was heard must be the sound as
// computed and as --export writes it, to the byte; the failures must end in a
// message, not a hang; and Play, Stop, Play again must leave nothing behind.
#include "missing.h"
#include "sound.h"
#include "soundcheck.h"
#include "soundmessage.h"
#include "soundplayer.h"
#include "soundserver.h"
#include "withoutsetup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

Q_DECLARE_METATYPE(PlotValues)

namespace {

const QString Program = QStringLiteral(WAVE_PROGRAM);
const QString Module = QStringLiteral(WAVE_AUDIO_MODULE_PATH);

struct Run
{
    int status = -1;
    QByteArray err;
    qint64 milliseconds = 0;
};

Run runProgram(const SoundServer &server, const QStringList &arguments, int limit = 30000)
{
    QProcess process;
    process.setProcessEnvironment(server.clientEnvironment());
    QElapsedTimer clock;
    clock.start();
    process.start(Program, arguments);
    Run result;
    if (!process.waitForFinished(limit) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.milliseconds = clock.elapsed();
    result.status = process.exitCode();
    result.err = process.readAllStandardError();
    return result;
}

std::vector<std::int16_t> samplesOf(const QByteArray &raw)
{
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

// The sound's samples within a recording: from where its first sound is
// heard, as many as it has. Empty when the recording holds no such stretch.
std::span<const std::int16_t> heardPart(const std::vector<std::int16_t> &recorded,
                                        const std::vector<std::int16_t> &sound)
{
    const auto firstHeard = [](std::span<const std::int16_t> s) {
        return std::size_t(std::find_if(s.begin(), s.end(), [](std::int16_t x) { return x; }) -
                           s.begin());
    };
    const std::size_t inSound = firstHeard(sound);
    const std::size_t inRecording = firstHeard(recorded);
    if (inRecording < inSound || inRecording - inSound + sound.size() > recorded.size())
        return {};
    return std::span<const std::int16_t>(recorded).subspan(inRecording - inSound, sound.size());
}

#define START(server)                                                                              \
    do {                                                                                           \
        const QString why = (server).start();                                                      \
        if (!why.isEmpty())                                                                        \
            WAVE_SKIP_MISSING("no " + SoundServer::name() + ": " + why);                           \
    } while (false)

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void heard_data();
    void heard();
    void noServer();
    void unansweredServer();
    void noOutput();
    void serverKilledWhilePlaying();
    void playsAgainOnceAServerIsBack();
    void playStopPlay();
    void missingModule();
};

// What the sink was fed: the whole sound, exactly as the WAV export has it,
// at its length and loudness, with its tones and its beat.
void TestPlayback::heard_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<PlotValues>("values"); // as the plot reads the options
    QTest::addColumn<double>("low");        // the tones heard
    QTest::addColumn<double>("high");
    QTest::addColumn<QByteArray>("told"); // on standard error

    QTest::newRow("tuning forks") << QStringList{"--frequency1", "440",     "--frequency2",
                                                 "442",          "--phase", "0"}
                                  << PlotValues{1, 440, 1, 442, 0, true, true} << 440.0 << 442.0
                                  << QByteArray();
    QTest::newRow("1 Hz and 2 Hz")
        << QStringList{"--frequency2", "2"} << PlotValues{1, 1, 1, 2, 0.5, true, true} << 441.0
        << 442.0 << QByteArray("Played 440 Hz higher so it can be heard; the beats are as shown\n");
}

void TestPlayback::heard()
{
    QFETCH(QStringList, options);
    QFETCH(PlotValues, values);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QByteArray, told);

    SoundServer server;
    START(server);
    const Run played = runProgram(server, options + QStringList{"--play"});
    const std::vector<std::int16_t> recorded = samplesOf(server.recorded());
    QCOMPARE(played.status, 0);
    QCOMPARE(played.err, told);
    // It ends when the sound has been heard, not before.
    QVERIFY2(played.milliseconds >= 9900, qPrintable(QString::number(played.milliseconds)));

    QTemporaryDir folder;
    const QString path = folder.filePath("same.wav");
    QCOMPARE(runProgram(server, options + QStringList{"--export", path}).status, 0);
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // The samples alone, not the setup after them.
    const std::vector<std::int16_t> written =
        samplesOf(withoutSetup(exported.readAll()).bytes.mid(44));
    QCOMPARE(written, Sound::of(values).samples());

    const std::span<const std::int16_t> heard = heardPart(recorded, written);
    QVERIFY2(!heard.empty(), qPrintable(QStringLiteral("the recording (%1 samples) does not hold "
                                                       "the whole sound")
                                            .arg(recorded.size())));
    QVERIFY2(std::equal(heard.begin(), heard.end(), written.begin()),
             "what the sink was fed is not what --export writes");
    // Before and after it, silence.
    const auto silent = [](std::int16_t x) {
        return x == 0;
    };
    const auto before = std::size_t(heard.data() - recorded.data());
    QVERIFY(std::all_of(recorded.begin(), recorded.begin() + qsizetype(before), silent));
    QVERIFY(
        std::all_of(recorded.begin() + qsizetype(before + heard.size()), recorded.end(), silent));

    // What a listener hears, measured on the recording itself.
    QCOMPARE(heard.size(), std::size_t(Sound::Frames));
    const int peak = SoundCheck::peak(heard);
    QVERIFY2(peak <= Sound::PeakLevel && peak > 0.99 * Sound::PeakLevel,
             qPrintable(QString::number(peak)));
    constexpr std::size_t Fade = Sound::FadeFrames;
    const auto middle = heard.subspan(Fade, heard.size() - 2 * Fade);
    for (const double tone : {low, high}) {
        const double f = SoundCheck::asPlayed(tone);
        QVERIFY2(std::fabs(SoundCheck::strongestBetween(middle, f - 0.9, f + 0.9, 0.05) - f) < 0.06,
                 qPrintable(QString::number(tone)));
        QVERIFY(std::fabs(SoundCheck::amplitudeAt(middle, f) / (Sound::PeakLevel / 2.0) - 1) <
                0.01);
    }
    QVERIFY(std::fabs(SoundCheck::beatFrequency(middle) - (high - low)) < 0.02 * (high - low));
}

// The server was there and is gone before Play: a message within moments,
// and nothing said of a sound that was never heard.
void TestPlayback::noServer()
{
    SoundServer server;
    START(server);
    server.kill();
    const Run played = runProgram(server, {"--play"}, 10000);
    QCOMPARE(played.status, 1);
    QVERIFY2(played.err.startsWith("Cannot play: no sound server answers") &&
                 played.err.count('\n') == 1,
             played.err.constData());
}

// A server whose socket is there but which does not answer: the message
// comes once the answer is overdue (5 s), not never.
void TestPlayback::unansweredServer()
{
    SoundServer server;
    START(server);
    server.freeze();
    const Run played = runProgram(server, {"--play"}, 20000);
    QCOMPARE(played.status, 1);
    QCOMPARE(played.err, "Cannot play: no sound server answers (it did not answer in time)\n");
}

void TestPlayback::noOutput()
{
    SoundServer server(SoundServer::Output::None);
    START(server);
    const Run played = runProgram(server, {"--play"}, 10000);
    QCOMPARE(played.status, 1);
    QVERIFY2(played.err.contains("Cannot play: the sound server has no output"),
             played.err.constData());
}

void TestPlayback::serverKilledWhilePlaying()
{
    SoundServer server;
    START(server);
    QProcess process;
    process.setProcessEnvironment(server.clientEnvironment());
    process.start(Program, {"--play"});
    QVERIFY(process.waitForStarted());
    // Well into the sound.
    QVERIFY(!process.waitForFinished(1500));
    server.kill();
    QVERIFY2(process.waitForFinished(10000), "--play did not end when the server went away");
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("Playing stopped: the sound server went away"), err.constData());
}

// Each Play connects afresh, so a server that comes back is found.
void TestPlayback::playsAgainOnceAServerIsBack()
{
    SoundServer server;
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    SoundPlayer player(Module);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy started(&player, &SoundPlayer::started);
    const Sound sound = Sound::of({1, 440, 1, 442, 0, true, true});

    player.play(sound);
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().value<PlayFailure>(), PlayFailure::NoServer);
    QVERIFY(!player.isPlaying());

    START(server);
    player.play(sound);
    QVERIFY(started.wait(10000));
    QVERIFY(player.isPlaying());
    QCOMPARE(failed.size(), 1);
    player.stop();
}

// A hundred times Play, heard to start, then Stop; then a last Play whose
// playhead moves. No hang, no late news of a stopped sound, and (under
// memcheck and the sanitizers) no leak.
void TestPlayback::playStopPlay()
{
    SoundServer server;
    START(server);
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    SoundPlayer player(Module);
    QSignalSpy started(&player, &SoundPlayer::started);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    const Sound sound = Sound::of({1, 1, 1, 2, 0.5, true, true});
    for (int i = 0; i < 100; ++i) {
        player.play(sound);
        QVERIFY2(started.wait(10000), qPrintable(QString::number(i)));
        player.stop();
        QVERIFY(!player.isPlaying());
    }
    QCoreApplication::processEvents();
    QCOMPARE(started.size(), 100);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(finished.size(), 0);

    player.play(sound);
    QVERIFY(started.wait(10000));
    QTest::qWait(300);
    const double early = player.position();
    QTest::qWait(300);
    QVERIFY2(player.position() > early && early > 0,
             qPrintable(QStringLiteral("%1 then %2").arg(early).arg(player.position())));
    player.play(sound); // Play again while playing starts it afresh.
    QVERIFY(started.wait(10000));
    QVERIFY(player.position() < early + 0.3);
    player.stop();
    QCOMPARE(failed.size(), 0);
}

void TestPlayback::missingModule()
{
    SoundPlayer player(QStringLiteral("/nonexistent/audio-pulse.so"));
    QSignalSpy failed(&player, &SoundPlayer::failed);
    player.play(Sound::of({1, 440, 1, 442, 0, true, true}));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().value<PlayFailure>(), PlayFailure::NoModule);
    QVERIFY(playFailureMessage(PlayFailure::NoModule, failed.first().at(1).toString())
                .startsWith("Cannot play: the program's sound module cannot be loaded ("));
    QVERIFY(!player.isPlaying());
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
