#pragma once

#include "soundplayer.h"

#include <QObject>
#include <QString>
#include <QTimer>

class MainWindow;
class WaveDocument;
class QAction;
class QLabel;
class QMenu;

// The sound of the picture in a main window: Sound ▸ Play and Stop, File ▸
// Save Sound… and Play in the plot area's menu. Play plays what the last Plot
// drew, through the audio module that the player loads on the first Play,
// while the document's playhead crosses the plot area, the status bar says
// what is playing and the document holds the sentence the plot area's
// description adds. Play again, Stop or Escape stops it; a Plot while it
// plays stops it too, and says so.
class SoundControl : public QObject
{
    Q_OBJECT

public:
    explicit SoundControl(MainWindow *window);

    QMenu *menu() const { return m_menu; }
    QAction *playAction() const { return m_play; }
    QAction *stopAction() const { return m_stop; }
    QAction *saveSoundAction() const { return m_saveSound; }
    const SoundPlayer &player() const { return m_player; }
    // The audio module to load, before the first Play; the program's own
    // unless a test names another.
    void setModulePath(const QString &path) { m_player.setModulePath(path); }
    // The sound's line in the status bar: what is playing, or what became
    // of the last sound.
    QString statusText() const;

    // Plays the picture's sound, or stops it when it is playing.
    void play();
    void stop();
    void saveSound();

private:
    void updateActions();
    void pictureChanged();
    void started();
    void finish(const QString &text);
    void movePlayhead();
    void say(const QString &text);

    MainWindow *m_window;
    WaveDocument &m_document;
    QMenu *m_menu;
    QAction *m_play;
    QAction *m_stop;
    QAction *m_saveSound;
    QLabel *m_status;
    SoundPlayer m_player;
    QTimer m_playhead;
    QString m_playing;
};
