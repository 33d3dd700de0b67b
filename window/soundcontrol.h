#pragma once

#include "soundplayer.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Form1;
class MainWindow;
class QAction;
class QLabel;
class QMenu;

// The sound of the picture in a main window: Sound ▸ Play and Stop, File ▸
// Save Sound… and Play in the plot area's menu. Play plays what the last Plot
// drew, through the audio module that the player loads on the first Play,
// while a playhead crosses the plot area and the status bar and the plot
// area's accessible description say what is playing. Play again, Stop or
// Escape stops it; a Plot while it plays stops it too, and says so. Added to
// the window from outside, as any feature adds its menu.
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
    void describe(const QString &playing);

    MainWindow *m_window;
    Form1 *m_form;
    QMenu *m_menu;
    QAction *m_play;
    QAction *m_stop;
    QAction *m_saveSound;
    QLabel *m_status = nullptr; // made with the first thing to say
    SoundPlayer m_player;
    QTimer m_playhead;
    QString m_playing;
};
