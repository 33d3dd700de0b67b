/*
 * Checks the sound made from a plot's values: Sound::of turns them into 16-bit samples or refuses
 * them, SoundCheck measures the samples, and soundNote words what the user is told. Tones outside
 * 20 Hz to 20 kHz are moved together by one offset, so the tests hold the pitch, the beat, the
 * level and the message to the same values. Measurements of steady tones go through middle, which
 * leaves out the fades at both ends.
 */
#include "sound.h"
#include "soundcheck.h"
#include "soundmessage.h"

#include <QtTest>

#include <cmath>
#include <span>
#include <vector>

using Frequencies = std::vector<double>;
using Amplitudes = std::vector<double>; // of each tone, in samples

Q_DECLARE_METATYPE(PlotValues)
Q_DECLARE_METATYPE(Frequencies)

namespace {

// The order PlotValues holds them in: amplitude, frequency for each wave,
// then the phase in multiples of pi and which waves were drawn.
PlotValues both(double a1, double f1, double a2, double f2, double phase = 0.0)
{
    return {a1, f1, a2, f2, phase, true, true};
}

// The wave that is off still has an amplitude and a frequency of 1, so a sound that mixed it in by
// mistake would show a tone too many.
PlotValues wave1(double a1, double f1)
{
    return {a1, f1, 1.0, 1.0, 0.5, true, false};
}

PlotValues wave2(double a2, double f2, double phase)
{
    return {1.0, 1.0, a2, f2, phase, false, true};
}

// A view into the sound's own samples, so the Sound must outlive it. It needs at least two fades'
// worth of samples: a refused sound has none, and the unsigned subtraction would wrap round.
std::span<const std::int16_t> middle(const Sound &sound)
{
    const std::span<const std::int16_t> all(sound.samples());
    constexpr std::size_t Fade = Sound::FadeFrames;
    return all.subspan(Fade, all.size() - 2 * Fade);
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void heard_data();
    void heard();
    void beats_data();
    void beats();
    void steadyWhereThePlotShowsNoBeat_data();
    void steadyWhereThePlotShowsNoBeat();
    void peakLevel_data();
    void peakLevel();
    void fadesInAndOut();
    void silence_data();
    void silence();
    void unplayable_data();
    void unplayable();
    void notes_data();
    void notes();
    void usesThePlotsConstants();
};

// The tones heard and how strong each is: as typed inside 20 Hz to 20 kHz,
// otherwise all moved by one offset; nothing else is in the sound.
void TestSound::heard_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<double>("shift");
    QTest::addColumn<Frequencies>("tones");
    QTest::addColumn<Amplitudes>("amplitudes");

    // The amplitudes are scaled so that their sizes add up to PeakLevel; two equal waves get half
    // each.
    const double half = Sound::PeakLevel / 2.0;
    QTest::newRow("tuning forks 440 and 442 as typed")
        << both(1, 440, 1, 442) << 0.0 << Frequencies{440, 442} << Amplitudes{half, half};
    QTest::newRow("1 Hz and 2 Hz raised 440 Hz")
        << both(1, 1, 1, 2) << 440.0 << Frequencies{441, 442} << Amplitudes{half, half};
    QTest::newRow("the defaults, 1 Hz twice")
        << both(1, 1, 1, 1, 0.5) << 440.0 << Frequencies{441, 441} << Amplitudes{half, half};
    // The sizes 3 and 1 add up to 4, giving three quarters and one quarter; the minus sign does
    // not count towards the strength.
    QTest::newRow("unequal amplitudes keep their ratio")
        << both(3, 500, -1, 503) << 0.0 << Frequencies{500, 503}
        << Amplitudes{Sound::PeakLevel * 0.75, Sound::PeakLevel * 0.25};
    QTest::newRow("wave 1 alone below the band")
        << wave1(2, 5) << 440.0 << Frequencies{445} << Amplitudes{double(Sound::PeakLevel)};
    QTest::newRow("wave 2 alone as typed") << wave2(0.5, 1000, 0.25) << 0.0 << Frequencies{1000}
                                           << Amplitudes{double(Sound::PeakLevel)};
    // A cosine is the same for -1 Hz and 1 Hz, so the size is raised, to 441, and not the signed
    // value, which would give 439.
    QTest::newRow("a negative frequency sounds as its size")
        << both(1, -1, 1, 2) << 440.0 << Frequencies{441, 442} << Amplitudes{half, half};
    QTest::newRow("f1 = -f2 is one tone")
        << both(1, 3, 1, -3) << 440.0 << Frequencies{443, 443} << Amplitudes{half, half};
    QTest::newRow("0 Hz raised like any other")
        << both(1, 0, 1, 1) << 440.0 << Frequencies{440, 441} << Amplitudes{half, half};
    // 19700 + 440 would be 20140, past the top. Of the smaller whole shifts, 18 leaves the lower
    // tone at 19.5 and 19 is the first to bring it to 20 or more.
    QTest::newRow("no room for 440 Hz: the least whole number")
        << both(1, 1.5, 1, 19700) << 19.0 << Frequencies{20.5, 19719} << Amplitudes{half, half};
    // At the edges of hearing, which are in it.
    QTest::newRow("440 Hz up just fits: the top at 20 kHz")
        << both(1, 1, 1, 19560) << 440.0 << Frequencies{441, 20000} << Amplitudes{half, half};
    // 19561 + 440 is 20001, one too many, so the 440 is given up altogether and not trimmed to
    // 439.
    QTest::newRow("a hertz more: the least whole number, the bottom at 20 Hz")
        << both(1, 1, 1, 19561) << 19.0 << Frequencies{20, 19580} << Amplitudes{half, half};
    // 19981 - 1 is 19980, the full width of the band, so 19 is the only shift that fits.
    QTest::newRow("as wide as the band: both edges")
        << both(1, 1, 1, 19981) << 19.0 << Frequencies{20, 20000} << Amplitudes{half, half};
    QTest::newRow("whole hertz up that just fit")
        << both(1, 1.5, 1, 19981) << 19.0 << Frequencies{20.5, 20000} << Amplitudes{half, half};
    QTest::newRow("whole hertz down that just fit")
        << both(1, 21, 1, 20000.5) << -1.0 << Frequencies{20, 19999.5} << Amplitudes{half, half};
    QTest::newRow("above the band: lowered to the top edge")
        << both(1, 20001, 1, 20002) << -2.0 << Frequencies{19999, 20000} << Amplitudes{half, half};
    // Lowering by 1002 would leave the upper tone at 20000.5, so it takes 1003.
    QTest::newRow("above the band: lowered by whole hertz")
        << both(1, 21000, 1, 21002.5) << -1003.0 << Frequencies{19997, 19999.5}
        << Amplitudes{half, half};
}

void TestSound::heard()
{
    QFETCH(PlotValues, values);
    QFETCH(double, shift);
    QFETCH(Frequencies, tones);
    QFETCH(Amplitudes, amplitudes);

    const Sound sound = Sound::of(values);
    QVERIFY(sound.playable());
    QCOMPARE(sound.silence(), Sound::Silence::None);
    QCOMPARE(sound.samples().size(), std::size_t(Sound::Frames));
    QCOMPARE(sound.shift(), shift);
    QCOMPARE(sound.frequencies(), tones);

    const auto samples = middle(sound);
    double expectedEnergy = 0.0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // The search reaches 0.9 Hz to each side, which keeps out a neighbour 1 Hz away, as with
        // 441 and 442. It moves in steps of 0.05, so a tolerance of 0.06 allows one step.
        const double f = SoundCheck::asPlayed(tones[i]);
        // The strongest tone nearby is the one expected, to a tenth of a hertz.
        QVERIFY2(std::fabs(SoundCheck::strongestBetween(samples, f - 0.9, f + 0.9, 0.05) - f) <
                     0.06,
                 qPrintable(QString::number(tones[i])));
        // Two waves at one frequency add up to a single tone whose strength depends on their
        // phase, so neither amplitude can be found alone. Skipping them also leaves expectedEnergy
        // at 0, which turns off the energy check.
        if (tones.size() == 2 && tones[0] == tones[1])
            continue; // one tone of two parts, measured whole below
        const double measured = SoundCheck::amplitudeAt(samples, f);
        QVERIFY2(std::fabs(measured - amplitudes[i]) < 0.01 * amplitudes[i],
                 qPrintable(QStringLiteral("%1 Hz: %2").arg(tones[i]).arg(measured)));
        // A sine of amplitude A has a mean square of A * A / 2; times the number of samples, that
        // is the energy it adds.
        expectedEnergy += amplitudes[i] * amplitudes[i] / 2 * double(samples.size());
    }
    // Nothing but those tones: their energy is all there is.
    if (expectedEnergy > 0)
        QVERIFY(std::fabs(SoundCheck::energy(samples) / expectedEnergy - 1.0) < 0.01);
}

// The loudness rises and falls |f1 - f2| times a second, before and after
// any shift: the beat drawn is the beat heard.
void TestSound::beats_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<double>("beat");

    QTest::newRow("440 and 442: twice a second") << both(1, 440, 1, 442) << 2.0;
    QTest::newRow("1 Hz and 2 Hz: once a second") << both(1, 1, 1, 2, 0.5) << 1.0;
    QTest::newRow("1 Hz and 1.25 Hz: every 4 s") << both(1, 1, 1, 1.25) << 0.25;
    // The sizes count, not the signs: 3 - 1 gives 2 beats a second, not 4.
    QTest::newRow("-1 Hz and 3 Hz: twice a second") << both(1, -1, 0.5, 3) << 2.0;
    // Both are lowered by 10003, to 19997 and 20000, which leaves the 3 Hz between them untouched.
    QTest::newRow("above the band, 3 Hz apart") << both(1, 30000, 1, 30003) << 3.0;
}

void TestSound::beats()
{
    QFETCH(PlotValues, values);
    QFETCH(double, beat);

    const Sound sound = Sound::of(values);
    const double measured = SoundCheck::beatFrequency(middle(sound));
    // The fixed 0.01 Hz keeps slow beats measurable: at 0.25 Hz the allowance is 0.015, of which
    // the two per cent make up only 0.005.
    QVERIFY2(std::fabs(measured - beat) < 0.02 * beat + 0.01,
             qPrintable(QString::number(measured)));
}

// Where the two waves have one frequency (or one is the other's mirror) the
// plot shows no beat, and the loudness stays put.
void TestSound::steadyWhereThePlotShowsNoBeat_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<double>("level"); // of the loudest sample, over the stated peak

    // Half the peak from each wave, a quarter turn apart: the root of 0.25 + 0.25, about 0.71 of
    // the peak.
    QTest::newRow("the defaults") << both(1, 1, 1, 1, 0.5) << std::sqrt(0.5);
    QTest::newRow("in phase") << both(1, 1, 1, 1, 0) << 1.0;
    QTest::newRow("f1 = -f2, half a turn apart") << both(1, 5, 1, -5, 0.5) << std::sqrt(0.5);
    QTest::newRow("one wave alone") << wave1(1, 1) << 1.0;
}

void TestSound::steadyWhereThePlotShowsNoBeat()
{
    QFETCH(PlotValues, values);
    QFETCH(double, level);

    const Sound sound = Sound::of(values);
    // Loudness is taken over windows of a fiftieth of a second, short enough for a slow rise or
    // fall to show from one window to the next.
    const std::vector<double> loudness =
        SoundCheck::envelope(middle(sound), Sound::SampleRate / 50);
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // Two thousandths of the peak for the measuring, and one more for samples being whole numbers.
    QVERIFY2(*loudest - *quietest <= 0.002 * Sound::PeakLevel + 1,
             qPrintable(QStringLiteral("%1 to %2").arg(*quietest).arg(*loudest)));
    QVERIFY(std::fabs(*loudest / (level * Sound::PeakLevel) - 1.0) < 0.002);
}

// Never above the stated level, whatever the amplitudes; at it where the
// waves reach the sum of their amplitudes.
void TestSound::peakLevel_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<double>("level"); // over the stated peak

    QTest::newRow("beats reach the sum") << both(1, 440, 1, 442) << 1.0;
    QTest::newRow("huge amplitudes") << both(1e300, 440, 1e300, 442) << 1.0;
    // The sizes add up to 3.3e308, more than a double can hold, so the scaling must not form that
    // sum as it stands.
    QTest::newRow("amplitudes past any sum") << both(1.7e308, 440, -1.6e308, 441) << 1.0;
    QTest::newRow("tiny amplitudes") << both(1e-300, 440, 3e-301, 445) << 1.0;
    QTest::newRow("a negative amplitude alone") << wave1(-4, 1000) << 1.0;
    // Two equal waves at phase P reach the cosine of P * pi / 2 times the peak. For 0.99 that is
    // the sine of 0.005 pi, about 0.016, so little is left but the level must still be right.
    QTest::newRow("nearly cancelling") << both(1, 441, 1, 441, 0.99) << std::sin(0.005 * M_PI);
}

void TestSound::peakLevel()
{
    QFETCH(PlotValues, values);
    QFETCH(double, level);

    const Sound sound = Sound::of(values);
    const int peak = SoundCheck::peak(sound.samples());
    // The upper bound is strict, while the comparison with the expected level below allows half a
    // per cent either way.
    QVERIFY2(peak <= Sound::PeakLevel, qPrintable(QString::number(peak)));
    QVERIFY2(std::fabs(peak / (level * Sound::PeakLevel) - 1.0) < 0.005,
             qPrintable(QString::number(peak)));
}

// 10 ms raised-cosine ramps: from silence, and back to it, with no step.
void TestSound::fadesInAndOut()
{
    const Sound sound = Sound::of(wave1(1, 1000));
    const std::vector<std::int16_t> &s = sound.samples();
    QCOMPARE(s.front(), 0);
    QCOMPARE(s.back(), 0);
    for (int n = 0; n < Sound::FadeFrames; ++n) {
        const double ramp = 0.5 - 0.5 * std::cos(M_PI * n / Sound::FadeFrames);
        // The half is for rounding: a sample is a whole number and may lie up to 0.5 above the
        // exact curve.
        const double bound = Sound::PeakLevel * ramp + 0.5;
        QVERIFY2(std::abs(s[n]) <= bound, qPrintable(QString::number(n)));
        // The same ramp mirrored, counted back from the last sample.
        QVERIFY2(std::abs(s[s.size() - 1 - n]) <= bound, qPrintable(QString::number(n)));
    }
    // Full level from the ramp's end: the last 1 kHz period of the ramp's
    // length and the first one after it.
    const std::span<const std::int16_t> all(s);
    // At 48000 samples a second, 48 samples are one period of 1 kHz. The 10 ms fade holds ten
    // whole periods, so the first sample after it is a crest and reaches the peak exactly.
    QCOMPARE(SoundCheck::peak(all.subspan(Sound::FadeFrames, 48)), Sound::PeakLevel);
    QVERIFY(SoundCheck::peak(all.subspan(Sound::FadeFrames - 48, 48)) < Sound::PeakLevel);
}

void TestSound::silence_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<Sound::Silence>("silence");

    QTest::newRow("amplitudes 0") << both(0, 440, 0, 442) << Sound::Silence::ZeroAmplitude;
    QTest::newRow("the one wave's amplitude 0")
        << wave2(0, 1, 0.5) << Sound::Silence::ZeroAmplitude;
    // A phase of 1 is one pi, half a turn, so the equal waves add up to nothing at every moment.
    QTest::newRow("opposite phases cancel") << both(1, 1, 1, 1, 1) << Sound::Silence::Cancelled;
    QTest::newRow("f1 = -f2 with opposite phases")
        << both(2, 700, 2, -700, 1) << Sound::Silence::Cancelled;
}

void TestSound::silence()
{
    QFETCH(PlotValues, values);
    QFETCH(Sound::Silence, silence);

    const Sound sound = Sound::of(values);
    // Silence is not a refusal: the sound has its full length, with every sample 0, and is played
    // with a note that says why nothing is heard.
    QVERIFY(sound.playable());
    QCOMPARE(sound.silence(), silence);
    QCOMPARE(sound.samples().size(), std::size_t(Sound::Frames));
    QCOMPARE(SoundCheck::peak(sound.samples()), 0);
    QVERIFY(soundNote(sound, SoundUse::Play).startsWith("Playing silence: "));
}

void TestSound::unplayable_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<Sound::Refusal>("refusal");
    QTest::addColumn<QString>("note");

    const Sound::Refusal out = Sound::Refusal::OutOfHearing;
    QTest::newRow("further apart than the band is wide")
        << both(1, 1, 1, 20000) << out << "Not played: ";
    QTest::newRow("one below, one above") << both(1, 10, 1, 30000) << out << "Not played: ";
    // 19982 - 1 is 19981, one more than the 19980 Hz between 20 Hz and 20 kHz, so no shift can fit
    // both.
    QTest::newRow("a hertz wider than the band") << both(1, 1, 1, 19982) << out << "Not played: ";
    QTest::newRow("a hertz wider, from the band's bottom edge")
        << both(1, 20, 1, 20001) << out << "Not played: ";
    // Doubles of this size lie far more than a hertz apart, so no whole-hertz step down could be
    // told from the last.
    QTest::newRow("too large to move by whole hertz") << wave1(1, 1e300) << out << "Not played: ";
    QTest::newRow("no wave drawn")
        << PlotValues{1, 1, 1, 1, 0, false, false} << Sound::Refusal::NoWave << "Nothing to play: ";
}

void TestSound::unplayable()
{
    QFETCH(PlotValues, values);
    QFETCH(Sound::Refusal, refusal);
    QFETCH(QString, note);

    const Sound sound = Sound::of(values);
    QVERIFY(!sound.playable());
    QCOMPARE(sound.refusal(), refusal);
    // A refused sound holds no samples at all, unlike a silent one.
    QVERIFY(sound.samples().empty());
    QVERIFY(soundNote(sound, SoundUse::Play).startsWith(note));
}

void TestSound::notes_data()
{
    QTest::addColumn<PlotValues>("values");
    QTest::addColumn<SoundUse>("use");
    QTest::addColumn<QString>("note");

    QTest::newRow("as typed: nothing to say") << both(1, 440, 1, 442) << SoundUse::Play << "";
    QTest::newRow("raised, two waves")
        << both(1, 1, 1, 2) << SoundUse::Play
        << "Played 440 Hz higher so it can be heard; the beats are as shown";
    QTest::newRow("raised, one wave")
        << wave1(1, 1) << SoundUse::Play << "Played 440 Hz higher so it can be heard";
    QTest::newRow("raised, saved")
        << both(1, 1, 1, 2) << SoundUse::Save
        << "Saved 440 Hz higher so it can be heard; the beats are as shown";
    QTest::newRow("lowered") << both(1, 21000, 1, 21002) << SoundUse::Play
                             << "Played 1002 Hz lower so it can be heard; the beats are as shown";
    // The waves are as far apart as the band is wide, so only 19.75 fits, giving 20 and 20000. No
    // whole number would do: 19 leaves 19.25 at the bottom, and 20 gives 20000.25 at the top.
    QTest::newRow("raised a fraction")
        << both(1, 0.25, 1, 19980.25) << SoundUse::Play
        << "Played 19.75 Hz higher so it can be heard; the beats are as shown";
    QTest::newRow("silence saved") << both(1, 3, 1, 3, 1) << SoundUse::Save
                                   << "Saved silence: the two waves cancel each other out";
}

void TestSound::notes()
{
    QFETCH(PlotValues, values);
    QFETCH(SoundUse, use);
    QFETCH(QString, note);

    QCOMPARE(soundNote(Sound::of(values), use), note);
}

// Sample by sample as the plot defines a wave: the amplitude times the
// cosine of 6.283185 f t plus the phase of 3.1415926 P, here for wave 2
// alone, where the level is the stated peak over the amplitude.
void TestSound::usesThePlotsConstants()
{
    const double f = 440;
    const double P = 0.5;
    const Sound sound = Sound::of(wave2(2, f, P));
    const std::vector<std::int16_t> &s = sound.samples();
    // Stays between the fades, where the ramp does not scale the samples. A step of 997 checks one
    // about every 21 ms, at changing points of the wave.
    for (int n = Sound::FadeFrames; n < Sound::Frames - Sound::FadeFrames; n += 997) {
        const double t = n / 48000.0;
        // The plot's shortened constants are needed as they are: 6.283185 falls short of two pi by
        // about 3e-7, which at 440 Hz moves the phase by some 0.00014 radians each second. The
        // comparison below is exact, so a more precise pi here could end in a different sample.
        const double y = std::cos((6.283185 * f) * t + P * 3.1415926);
        QCOMPARE(s[n], std::int16_t(std::nearbyint(Sound::PeakLevel * y)));
    }
}

// Runs without an application object, as nothing in these tests needs an event loop or a window.
QTEST_APPLESS_MAIN(TestSound)
#include "tst_sound.moc"
