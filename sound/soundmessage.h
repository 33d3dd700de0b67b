#pragma once

#include "playfailure.h"

#include <QString>

class Sound;
struct PlotValues;

// Whether the sentence is about a sound being played or one being saved.
enum class SoundUse
{
    Play,
    Save
};

// What the status bar (or standard error) says about a sound: why it is
// silent, how far it was moved to be heard, or why it cannot be; empty when
// it is played as typed.
QString soundNote(const Sound &sound, SoundUse use);

// The sentence for a sound that could not be played or stopped early;
// `reason` is the audio library's own words, where it gave some.
QString playFailureMessage(PlayFailure failure, const QString &reason);

// What is being played, for the status bar and the plot area's accessible
// description: "Playing the sum of wave 1 and wave 2, 441 Hz and 442 Hz, for
// 10 s".
QString playingText(const Sound &sound, const PlotValues &values);
