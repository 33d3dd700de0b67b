#pragma once

// Why a sound could not be played, or stopped before its end.
enum class PlayFailure
{
    NoModule,      // the audio module could not be loaded
    NoServer,      // no sound server answered
    NoDevice,      // the server has no output device
    FormatRefused, // the device will not take the sound's format
    ServerGone,    // the server went away while playing
    Stalled,       // the server stopped taking the sound
    Other
};
