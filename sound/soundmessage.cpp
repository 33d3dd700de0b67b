/*
 * Turns the state of a Sound, or the reason it failed to play, into one translated sentence.
 * soundNote asks about refusal, silence and shift in that order and answers with the first that
 * applies. playFailureMessage adds the audio library's words to a fixed sentence, and playingText
 * names the waves and the frequencies heard. Frequencies and shifts are written by hertz, so they
 * look alike in each message.
 */
#include "soundmessage.h"

#include "plotvalues.h"
#include "sound.h"

#include "translation.h"

#include <cmath>

namespace {

// For text that arrives in a variable: the literal must be marked with QT_TRANSLATE_NOOP where it
// is written, or the translation tools will not find it.
QString translated(const char *text)
{
    return Translation::translate("SoundMessage", text);
}

// Seven significant digits without trailing zeros: 440.0 gives 440 and 441.5 stays 441.5. From ten
// million up it turns to an exponent, so 12345678 gives 1.234568e+07.
QString hertz(double value)
{
    return QString::number(value, 'g', 7);
}

} // namespace

QString soundNote(const Sound &sound, SoundUse use)
{
    const bool play = use == SoundUse::Play;
    // Refusal must come first: a sound out of hearing can carry a shift as well, and would
    // otherwise be described as played higher or lower.
    switch (sound.refusal()) {
    case Sound::Refusal::NoWave:
        return play ? Translation::translate("SoundMessage",
                                             "Nothing to play: neither wave is chosen")
                    : Translation::translate("SoundMessage",
                                             "Nothing to save: neither wave is chosen");
    case Sound::Refusal::OutOfHearing:
        return play ? Translation::translate(
                          "SoundMessage",
                          "Not played: no one shift brings the frequencies within hearing (20 Hz "
                          "to 20 kHz), as they are too far apart or too large")
                    : Translation::translate(
                          "SoundMessage",
                          "Not saved: no one shift brings the frequencies within hearing (20 Hz "
                          "to 20 kHz), as they are too far apart or too large");
    case Sound::Refusal::None:
        break;
    }
    // Silence goes before the shift: a 10 Hz wave of amplitude 0 is also moved up 440 Hz, but only
    // its silence is worth telling.
    switch (sound.silence()) {
    case Sound::Silence::ZeroAmplitude:
        return play
                   ? Translation::translate("SoundMessage", "Playing silence: the amplitudes are 0")
                   : Translation::translate("SoundMessage", "Saved silence: the amplitudes are 0");
    case Sound::Silence::Cancelled:
        return play ? Translation::translate("SoundMessage",
                                             "Playing silence: the two waves cancel each other out")
                    : Translation::translate("SoundMessage",
                                             "Saved silence: the two waves cancel each other out");
    case Sound::Silence::None:
        break;
    }
    // An exact comparison is right here, as the shift is a literal 0.0 when every frequency was
    // audible as typed.
    if (sound.shift() == 0.0)
        return {};
    // Only two waves can beat. Both are moved by the same amount, so 5 and 7 Hz become 445 and 447
    // and still beat twice a second.
    const bool beats = sound.frequencies().size() > 1;
    // The wording gives the direction, so the number goes without its sign: a lone wave of 25000
    // Hz has shift -5000 and reads as 5000 Hz lower.
    const QString by = hertz(std::fabs(sound.shift()));
    if (sound.shift() > 0) {
        if (play)
            return beats ? Translation::translate(
                               "SoundMessage",
                               "Played %1 Hz higher so it can be heard; the beats are as shown")
                               .arg(by)
                         : Translation::translate("SoundMessage",
                                                  "Played %1 Hz higher so it can be heard")
                               .arg(by);
        return beats
                   ? Translation::translate(
                         "SoundMessage",
                         "Saved %1 Hz higher so it can be heard; the beats are as shown")
                         .arg(by)
                   : Translation::translate("SoundMessage", "Saved %1 Hz higher so it can be heard")
                         .arg(by);
    }
    if (play)
        return beats
                   ? Translation::translate(
                         "SoundMessage",
                         "Played %1 Hz lower so it can be heard; the beats are as shown")
                         .arg(by)
                   : Translation::translate("SoundMessage", "Played %1 Hz lower so it can be heard")
                         .arg(by);
    return beats
               ? Translation::translate(
                     "SoundMessage", "Saved %1 Hz lower so it can be heard; the beats are as shown")
                     .arg(by)
               : Translation::translate("SoundMessage", "Saved %1 Hz lower so it can be heard")
                     .arg(by);
}

QString playFailureMessage(PlayFailure failure, const QString &reason)
{
    const auto because = [&](const char *text) {
        const QString sentence = translated(text);
        // The brackets are a translated pattern too. Passing both texts in one arg call fills them
        // together, so a %2 inside the sentence or the reason is left as it is.
        return reason.isEmpty()
                   ? sentence
                   : Translation::translate("SoundMessage", "%1 (%2)").arg(sentence, reason);
    };
    switch (failure) {
    case PlayFailure::NoModule:
        return because(QT_TRANSLATE_NOOP(
            "SoundMessage", "Cannot play: the program's sound module cannot be loaded"));
    case PlayFailure::NoServer:
        return because(QT_TRANSLATE_NOOP("SoundMessage", "Cannot play: no sound server answers"));
    case PlayFailure::NoDevice:
        return because(
            QT_TRANSLATE_NOOP("SoundMessage", "Cannot play: the sound server has no output"));
    case PlayFailure::FormatRefused:
        return because(QT_TRANSLATE_NOOP(
            "SoundMessage", "Cannot play: the sound output refuses 16-bit mono sound at 48 kHz"));
    case PlayFailure::ServerGone:
        return because(
            QT_TRANSLATE_NOOP("SoundMessage", "Playing stopped: the sound server went away"));
    case PlayFailure::Stalled:
        return because(QT_TRANSLATE_NOOP(
            "SoundMessage", "Playing stopped: the sound server stopped taking the sound"));
    // Other leaves the switch for the general sentence below. With no default, a compiler can warn
    // when a new failure has no case.
    case PlayFailure::Other:
        break;
    }
    return because(QT_TRANSLATE_NOOP("SoundMessage", "Cannot play"));
}

// The sound knows its frequencies but not which wave a lone one came from, so values must be those
// it was made from.
QString playingText(const Sound &sound, const PlotValues &values)
{
    const auto &f = sound.frequencies();
    const QString seconds = QString::number(Sound::Seconds);
    // These are the frequencies after the shift, wave 1 first, so waves typed as 5 and 7 Hz read
    // 445 and 447.
    if (f.size() == 2 && values.wave1 && values.wave2)
        return Translation::translate(
                   "SoundMessage",
                   "Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s")
            .arg(hertz(f[0]), hertz(f[1]), seconds);
    // The first arg fills %1 with the wave's number; the second then fills %2 and %3.
    if (f.size() == 1)
        return Translation::translate("SoundMessage", "Playing wave %1, %2 Hz, for %3 s")
            .arg(values.wave1 ? 1 : 2)
            .arg(hertz(f[0]), seconds);
    // Reached when there is no frequency to name, as for a refused sound, or when the values do
    // not match the sound.
    return Translation::translate("SoundMessage", "Playing for %1 s").arg(seconds);
}
