/*
 * Plays or saves the plotted waves as sound and keeps the actions, the status line and the
 * document's playhead in step with the player. play builds a Sound from the document's picture and
 * hands it over; the player's started, finished and failed signals drive what follows. Each
 * ending, whether by the stop action, the natural end, a failure or a new plot, goes through
 * finish, which undoes what started set up. The playhead timer runs only between those two.
 */
#include "soundcontrol.h"

#include "displaylist.h"
#include "form1.h"
#include "mainwindow.h"
#include "plotmenu.h"
#include "saveservice.h"
#include "sound.h"
#include "soundmessage.h"
#include "statusbar.h"
#include "wavedocument.h"
#include "wavwriter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

// As often as a playhead needs to move smoothly to the eye.
constexpr int PlayheadMilliseconds = 30;

} // namespace

SoundControl::SoundControl(MainWindow *window)
    : QObject(window), m_window(window), m_document(window->document()),
      m_menu(window->addMenu(tr("&Sound"))), m_play(new QAction(tr("&Play"), this)),
      m_stop(new QAction(tr("&Stop"), this)), m_saveSound(new QAction(tr("Save Sound…"), this)),
      m_status(window->status()->addEntry("soundStatus", 0, false))
{
    m_menu->setToolTipsVisible(true);
    m_play->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_MediaPlay),
                          QKeySequence(Qt::Key_MediaTogglePlayPause)});
    m_stop->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_MediaStop)});
    m_menu->addAction(m_play);
    m_menu->addAction(m_stop);
    PlotMenu *picture = window->form()->plotMenu();
    window->fileMenu()->insertAction(picture->exportPdfAction(), m_saveSound);
    picture->addMenuSeparator();
    // The same QAction sits in the Sound menu and the plot area's menu, so updateActions sets the
    // state of both at once.
    picture->addMenuAction(m_play);
    // The keys work while the menus are closed; Escape only while a sound
    // plays, since Stop is disabled otherwise and the key goes on as before.
    window->addActions({m_play, m_stop});

    connect(m_play, &QAction::triggered, this, &SoundControl::play);
    connect(m_stop, &QAction::triggered, this, &SoundControl::stop);
    connect(m_saveSound, &QAction::triggered, this, &SoundControl::saveSound);
    connect(&m_document, &WaveDocument::pictureChanged, this, &SoundControl::pictureChanged);
    connect(&m_player, &SoundPlayer::started, this, &SoundControl::started);
    connect(&m_player, &SoundPlayer::finished, this, [this] { finish(tr("Played to the end")); });
    connect(&m_player, &SoundPlayer::failed, this,
            [this](PlayFailure failure, const QString &reason) {
                finish(playFailureMessage(failure, reason));
            });
    connect(&m_playhead, &QTimer::timeout, this, &SoundControl::movePlayhead);
    m_playhead.setInterval(PlayheadMilliseconds);
    // No signal has come yet, so the first enabled states and tool tips are set here.
    updateActions();
}

QString SoundControl::statusText() const
{
    return StatusBar::entryText(m_status);
}

// The player's state is read here, not watched, so this has to run after each change of
// isPlaying() or plotted(). Play stays enabled during a sound because it then acts as Stop.
void SoundControl::updateActions()
{
    const bool playing = m_player.isPlaying();
    const bool canPlay = m_document.plotted();
    const QString nothing = tr("Nothing is plotted: press Plot first.");
    m_play->setEnabled(canPlay || playing);
    m_play->setToolTip(playing   ? tr("Stop the sound")
                       : canPlay ? tr("Play the plotted waves as sound")
                                 : nothing);
    m_stop->setEnabled(playing);
    m_stop->setToolTip(playing ? tr("Stop the sound") : tr("Nothing is playing."));
    m_saveSound->setEnabled(canPlay);
    m_saveSound->setToolTip(canPlay ? tr("Save the plotted waves as a WAV sound") : nothing);
    for (QAction *action : {m_play, m_stop, m_saveSound})
        action->setStatusTip(action->toolTip());
}

// A call during a sound stops it and starts nothing new. The enabled check is repeated here
// because the method is public and can be called without the action.
void SoundControl::play()
{
    if (m_player.isPlaying()) {
        stop();
        return;
    }
    const auto &values = m_document.picture().values();
    if (!m_play->isEnabled() || !values)
        return;
    Sound sound = Sound::of(*values);
    const QString note = soundNote(sound, SoundUse::Play);
    if (!sound.playable()) {
        say(note);
        return;
    }
    // Composed now, since the sound is moved into the player below and must not be read
    // afterwards. started() shows the text later.
    m_playing = playingText(sound, *values);
    if (!note.isEmpty())
        m_playing += QStringLiteral(". ") + note;
    // "Playing …" once the server has taken the stream: one that does not
    // answer is told only by its failure.
    say(tr("Connecting to the sound server…"));
    // Comes after the connecting text, so that a started or failed signal sent from within play()
    // would have the last word in the status bar.
    m_player.play(std::move(sound));
    updateActions();
}

// Without the guard, a call with no sound playing would overwrite the line on how the last sound
// ended. The player is stopped before finish, whose updateActions reads isPlaying().
void SoundControl::stop()
{
    if (!m_player.isPlaying())
        return;
    m_player.stop();
    finish(tr("Stopped"));
}

// Runs for each new picture, with or without a sound. The update at the end is needed even when
// nothing played, as the first plot is what enables Play and Save Sound.
void SoundControl::pictureChanged()
{
    if (m_player.isPlaying()) {
        m_player.stop();
        finish(tr("Stopped: the plot was drawn anew"));
    }
    updateActions();
}

// The playhead is placed at once instead of after the timer's first interval of 30 ms.
void SoundControl::started()
{
    say(m_playing);
    m_document.setPlaying(m_playing);
    movePlayhead();
    m_playhead.start();
}

// The timer has to stop along with the clearing, or its next tick would put the playhead back.
void SoundControl::finish(const QString &text)
{
    m_playhead.stop();
    m_document.setPlayhead(std::nullopt);
    m_document.setPlaying(QString());
    say(text);
    updateActions();
}

void SoundControl::movePlayhead()
{
    // The plot's horizontal units are the seconds of the sound.
    const double seconds = std::min(m_player.position(), double(Sound::Seconds));
    m_document.setPlayhead(seconds);
}

void SoundControl::say(const QString &text)
{
    m_window->status()->setEntryText(m_status, text);
}

// A sound that cannot be played is explained in the status bar before any dialog opens, and no
// file is written for it.
void SoundControl::saveSound()
{
    const auto &values = m_document.picture().values();
    if (!m_saveSound->isEnabled() || !values)
        return;
    const Sound sound = Sound::of(*values);
    const QString note = soundNote(sound, SoundUse::Save);
    if (!sound.playable()) {
        say(note);
        return;
    }
    SaveService *picture = m_window->form()->saveService();
    const SaveService::FileChoice choice =
        picture->askForFile(FileFolders::Kind::Sound, tr("Save Sound"), QStringLiteral("waves.wav"),
                            {{tr("WAV sound (*.wav)"), "wav"}});
    if (choice.path.isEmpty())
        return;
    // The file carries pictureSetup(), the inputs of the picture that was drawn, and not setup(),
    // whose values may come from a later press that drew nothing.
    const bool saved = picture->saveFile(
        choice.path, [&sound, setup = m_document.pictureSetup()](QIODevice &device) {
            return WavWriter::write(sound, device, setup);
        });
    // The note is held back until the file is written, so a cancelled or failed save does not show
    // it.
    if (saved && !note.isEmpty())
        say(note);
}
