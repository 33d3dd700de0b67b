#include "commandplay.h"

#include "commandplot.h"
#include "formlayout.h"
#include "options.h"
#include "plotsurface.h"
#include "sound.h"
#include "soundmessage.h"
#include "soundplayer.h"

#include <QCoreApplication>

#include <optional>
#include <utility>

int playFromCommandLine(const Options &options)
{
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    if (!plotFromCommandLine(options, surface))
        return 1;
    Sound sound = Sound::of(surface.displayList().values().value_or(PlotValues{}));
    const QString note = soundNote(sound, SoundUse::Play);
    if (!sound.playable()) {
        printError(note);
        return 1;
    }

    SoundPlayer player;
    // How the sound was moved into hearing is told once it is heard: a
    // sound that never plays was not "played higher".
    QObject::connect(&player, &SoundPlayer::started, [&note] {
        if (!note.isEmpty())
            printError(note);
    });
    // A failure can be told before the event loop runs, when exit() would
    // not reach it.
    std::optional<int> status;
    const auto end = [&status](int code) {
        status = code;
        QCoreApplication::exit(code);
    };
    QObject::connect(&player, &SoundPlayer::finished, [&end] { end(0); });
    QObject::connect(&player, &SoundPlayer::failed,
                     [&end](PlayFailure failure, const QString &reason) {
                         printError(playFailureMessage(failure, reason));
                         end(1);
                     });
    player.play(std::move(sound));
    if (status)
        return *status;
    return QCoreApplication::exec();
}
