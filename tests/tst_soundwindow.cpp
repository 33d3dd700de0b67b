// The sound in the window: the menus and keys, what the status bar and the
// plot area's description say, the playhead over the picture, a Plot while
// playing, Save Sound…, and a sound server that is missing, comes back or
// goes away. Play runs on a PulseAudio of the test's own.
#include "form1.h"
#include "loadedobjects.h"
#include "mainwindow.h"
#include "measuringview.h"
#include "missing.h"
#include "picturebox.h"
#include "picturedescription.h"
#include "plotmenu.h"
#include "saveservice.h"
#include "screenstyle.h"
#include "sound.h"
#include "soundcontrol.h"
#include "soundserver.h"
#include "wavedocument.h"
#include "wavwriter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QMenu *menuNamed(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions())
        if (action->menu() && action->text().remove('&') == title)
            return action->menu();
    return nullptr;
}

bool loaded(const char *name)
{
    return !loadedObjects().filter(QLatin1String(name)).isEmpty();
}

} // namespace

class TestSoundWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusAndKeys();
    void playShowsWhatIsPlaying();
    void raisedSoundSaysSo();
    void plotWhilePlayingStopsIt();
    void playsToTheEnd();
    void serverMissingThenBack();
    void serverGoneWhilePlaying();
    void frozenServerIsNeverSaidToPlay();
    void outOfHearingIsNotPlayed();
    void saveSound();
    void saveSoundDialogGivesTheSuffix_data();
    void saveSoundDialogGivesTheSuffix();

private:
    void plot(const QString &f1, const QString &f2, const QString &phase = QStringLiteral("0.5"));
    bool waitUntilPlaying();

    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<MainWindow> m_window;
    Form1 *m_form = nullptr;
    SoundControl *m_sound = nullptr;
    QStringList m_warnings;
    SaveService::FileChoice m_answer;
};

void TestSoundWindow::init()
{
    m_warnings.clear();
    m_answer = {};
    m_server = std::make_unique<SoundServer>();
    qputenv("PULSE_SERVER", m_server->address().toLocal8Bit());
    m_window = std::make_unique<MainWindow>();
    m_form = m_window->form();
    m_sound = m_window->sound();
    m_sound->setModulePath(QStringLiteral(WAVE_AUDIO_MODULE_PATH));
    m_form->setWarningPresenter(
        [this](QWidget *, const QString &, const QString &message) { m_warnings << message; });
    m_form->saveService()->setFileDialogPresenter(
        [this](QWidget *, const QString &, const QString &, const QList<SaveService::FileType> &) {
            return m_answer;
        });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The keys are the window's shortcuts, which only an active window takes.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestSoundWindow::cleanup()
{
    m_window.reset();
    m_server.reset();
}

void TestSoundWindow::plot(const QString &f1, const QString &f2, const QString &phase)
{
    m_form->Text1->setText(f1);
    m_form->Text3->setText(f2);
    m_form->Text5->setText(phase);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
    QVERIFY(m_warnings.isEmpty());
}

bool TestSoundWindow::waitUntilPlaying()
{
    return QTest::qWaitFor([this] { return m_form->Picture1->playhead().has_value(); }, 10000);
}

#define SERVER()                                                                                   \
    do {                                                                                           \
        const QString why = m_server->start();                                                     \
        if (!why.isEmpty())                                                                        \
            WAVE_SKIP_MISSING("no " + SoundServer::name() + ": " + why);                           \
    } while (false)

// Sound ▸ Play (F5) and Stop (Escape), File ▸ Save Sound… after Save Data…,
// and Play last in the plot area's menu; all waiting for a Plot.
void TestSoundWindow::menusAndKeys()
{
    QMenuBar *bar = m_window->menuBar();
    QStringList titles;
    for (QAction *a : bar->actions())
        titles << a->text().remove('&');
    QCOMPARE(titles, (QStringList{"File", "Edit", "View", "Sound", "Help"}));
    QCOMPARE(menuNamed(bar, "Sound")->actions(),
             (QList<QAction *>{m_sound->playAction(), m_sound->stopAction()}));
    QCOMPARE(m_sound->playAction()->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(m_sound->stopAction()->shortcut(), QKeySequence(Qt::Key_Escape));
    const QList<QAction *> file = menuNamed(bar, "File")->actions();
    const qsizetype data = file.indexOf(m_form->plotMenu()->saveDataAction());
    QCOMPARE(file.value(data + 1), m_sound->saveSoundAction());
    QCOMPARE(m_form->plotMenu()->menu()->actions().last(), m_sound->playAction());

    for (QAction *action :
         {m_sound->playAction(), m_sound->stopAction(), m_sound->saveSoundAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QCOMPARE(m_sound->playAction()->toolTip(), QString("Nothing is plotted: press Plot first."));
    // Before a Plot the keys do nothing, and Escape in a field stays the
    // field's.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(!m_sound->player().isPlaying());
    // No audio library in the window until the first Play (this case runs
    // first, before any Play of this process).
    QVERIFY2(!loaded("audio-pulse") && !loaded("libpulse"), qPrintable(loadedObjects().join('\n')));

    plot("1", "1");
    QVERIFY(m_sound->playAction()->isEnabled());
    QVERIFY(m_sound->saveSoundAction()->isEnabled());
    QVERIFY(!m_sound->stopAction()->isEnabled());
}

void TestSoundWindow::playShowsWhatIsPlaying()
{
    SERVER();
    // The layers' sentences stay in the description while it plays and after.
    m_window->measuring()->trueCurveAction()->setChecked(true);
    m_window->measuring()->envelopeAction()->setChecked(true);
    plot("440", "442", "0");
    m_window->measuring()->placeMarkerAction()->trigger();
    const QImage before = m_form->Picture1->image();
    const QString plainDescription =
        pictureDescription(m_form->document().picture(), m_form->document().layers());
    QVERIFY(plainDescription.contains("envelope"));
    QCOMPARE(m_form->Picture1->accessibleDescription(), plainDescription);

    QTest::keyClick(m_form->Text1, Qt::Key_F5);
    QVERIFY(waitUntilPlaying());
    const QString playing = "Playing the sum of wave 1 and wave 2, 440 Hz and 442 Hz, for 10 s";
    QCOMPARE(m_sound->statusText(), playing);
    QCOMPARE(m_form->Picture1->accessibleDescription(), plainDescription + " " + playing + ".");
    QVERIFY(m_sound->stopAction()->isEnabled());

    // The event loop goes on: the playhead moves, the readout follows the
    // pointer.
    const qreal first = *m_form->Picture1->playhead();
    const auto movePointer = [this](QPoint at) {
        QTest::mouseMove(m_window->windowHandle(), m_form->Picture1->mapTo(m_window.get(), at));
    };
    movePointer(QPoint(100, 100));
    QTRY_VERIFY(m_form->Label3->text().startsWith('('));
    const QString readout = m_form->Label3->text();
    movePointer(QPoint(700, 300));
    QTRY_VERIFY(m_form->Label3->text() != readout);
    QTRY_VERIFY(*m_form->Picture1->playhead() > first + 10);

    // Over the picture on the screen, never in it.
    QTest::qWait(100);
    const QImage shown = m_form->Picture1->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const int column = int(std::floor(*m_form->Picture1->playhead() * ratio));
    // (Below the readout, which sits in the top corner.)
    const int row = int((m_form->Picture1->height() - 5) * ratio);
    QCOMPARE(QColor(shown.pixel(column, row)),
             QColor(redOf(ScreenStyle::PlayheadColour), greenOf(ScreenStyle::PlayheadColour),
                    blueOf(ScreenStyle::PlayheadColour)));
    QCOMPARE(m_form->Picture1->image(), before);

    QTest::keyClick(m_form->Text1, Qt::Key_Escape);
    QVERIFY(!m_sound->player().isPlaying());
    QCOMPARE(m_sound->statusText(), QString("Stopped"));
    QVERIFY(!m_form->Picture1->playhead());
    QCOMPARE(m_form->Picture1->accessibleDescription(), plainDescription);
    QVERIFY(!m_sound->stopAction()->isEnabled());
}

// The defaults play 440 Hz higher, and say so; Play again, here from the
// plot area's menu, stops.
void TestSoundWindow::raisedSoundSaysSo()
{
    SERVER();
    plot("1", "1");
    m_form->plotMenu()->menu()->actions().last()->trigger();
    QVERIFY(waitUntilPlaying());
    QCOMPARE(m_sound->statusText(),
             QString("Playing the sum of wave 1 and wave 2, 441 Hz and 441 Hz, for 10 s. Played "
                     "440 Hz higher so it can be heard; the beats are as shown"));
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(!m_sound->player().isPlaying());
    QCOMPARE(m_sound->statusText(), QString("Stopped"));
}

void TestSoundWindow::plotWhilePlayingStopsIt()
{
    SERVER();
    plot("1", "2");
    m_sound->playAction()->trigger();
    QVERIFY(waitUntilPlaying());
    plot("1", "3");
    QVERIFY(!m_sound->player().isPlaying());
    QVERIFY(!m_form->Picture1->playhead());
    QCOMPARE(m_sound->statusText(), QString("Stopped: the plot was drawn anew"));
    // And the new picture plays.
    m_sound->playAction()->trigger();
    QVERIFY(waitUntilPlaying());
    QVERIFY(m_sound->statusText().contains("441 Hz and 443 Hz"));
}

void TestSoundWindow::playsToTheEnd()
{
    SERVER();
    plot("440", "442");
    m_sound->playAction()->trigger();
    QVERIFY(waitUntilPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound->player().isPlaying(), 15000);
    QCOMPARE(m_sound->statusText(), QString("Played to the end"));
    QVERIFY(!m_form->Picture1->playhead());
    QVERIFY(m_sound->playAction()->isEnabled());
    QVERIFY(!m_sound->stopAction()->isEnabled());
}

// No server: the status bar says so and the window goes on; once one is
// there, Play plays.
void TestSoundWindow::serverMissingThenBack()
{
    plot("440", "442");
    m_sound->playAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound->player().isPlaying(), 10000);
    QVERIFY2(m_sound->statusText().startsWith("Cannot play: no sound server answers ("),
             qPrintable(m_sound->statusText()));
    QVERIFY(m_sound->playAction()->isEnabled());
    QVERIFY(m_warnings.isEmpty());

    SERVER();
    m_sound->playAction()->trigger();
    QVERIFY(waitUntilPlaying());
    QVERIFY(m_sound->statusText().startsWith("Playing "));
}

void TestSoundWindow::serverGoneWhilePlaying()
{
    SERVER();
    plot("440", "442");
    m_sound->playAction()->trigger();
    QVERIFY(waitUntilPlaying());
    m_server->kill();
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound->player().isPlaying(), 10000);
    QVERIFY2(m_sound->statusText().startsWith("Playing stopped: the sound server went away"),
             qPrintable(m_sound->statusText()));
    QVERIFY(!m_form->Picture1->playhead());
}

// A server that takes the connection and then nothing: the line says it is
// connecting, never that it plays, until the failure.
void TestSoundWindow::frozenServerIsNeverSaidToPlay()
{
    SERVER();
    m_server->freeze();
    plot("440", "442");
    QStringList said;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [this, &said] {
        if (said.isEmpty() || said.last() != m_sound->statusText())
            said << m_sound->statusText();
    });
    watch.start(10);
    m_sound->playAction()->trigger();
    QCOMPARE(m_sound->statusText(), QString("Connecting to the sound server…"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound->player().isPlaying(), 15000);
    watch.stop();
    said << m_sound->statusText();
    QVERIFY2(said.filter(QRegularExpression("^Playing")).isEmpty(), qPrintable(said.join('\n')));
    QVERIFY2(said.last().startsWith("Cannot play: no sound server answers"),
             qPrintable(said.join('\n')));
    QVERIFY(!m_form->Picture1->playhead());
}

void TestSoundWindow::outOfHearingIsNotPlayed()
{
    plot("1", "25000");
    m_sound->playAction()->trigger();
    QVERIFY(!m_sound->player().isPlaying());
    QVERIFY(m_sound->statusText().startsWith("Not played: "));
}

// The same bytes as --export writes, through the picture's own file dialog
// and safe writing; the status bar names the file, and then says how the
// sound was moved into hearing.
void TestSoundWindow::saveSound()
{
    plot("1", "2");
    QTemporaryDir folder;
    m_answer = {folder.filePath("beats.wav"), 0};
    m_sound->saveSoundAction()->trigger();
    QVERIFY(m_warnings.isEmpty());
    QFile file(m_answer.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    // With the setup the picture was drawn from, as every file the window writes.
    QVERIFY(WavWriter::write(Sound::of(*m_form->document().picture().values()), buffer,
                             m_form->document().pictureSetup()));
    QVERIFY(file.readAll() == expected);
    QVERIFY(m_window->statusBar()->currentMessage().contains("beats.wav"));
    QCOMPARE(m_sound->statusText(),
             QString("Saved 440 Hz higher so it can be heard; the beats are as shown"));
    // Seen once the bar's own message has gone.
    m_window->statusBar()->clearMessage();
    const auto *line = m_window->statusBar()->findChild<QLabel *>("soundStatus");
    QTRY_VERIFY(line->isVisible());

    m_answer = {folder.filePath("missing/beats.wav"), 0};
    m_sound->saveSoundAction()->trigger();
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY(m_warnings.first().contains("could not be saved"));
}

void TestSoundWindow::saveSoundDialogGivesTheSuffix_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("beats typed, nothing there") << false;
    QTest::newRow("beats typed where beats.wav exists: asked, replaced") << true;
}

// Qt's dialog as a user drives it: "beats" typed gets .wav, and the question
// about replacing the file that has that name.
void TestSoundWindow::saveSoundDialogGivesTheSuffix()
{
    QFETCH(bool, exists);
    plot("1", "2");
    QTemporaryDir folder;
    const QString wav = folder.filePath("beats.wav");
    if (exists) {
        QFile old(wav);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    m_form->saveService()->setFileDialogPresenter(
        [&folder](QWidget *parent, const QString &caption, const QString &path,
                  const QList<SaveService::FileType> &types) {
            return SaveService::showFileDialog(parent, caption,
                                               folder.filePath(QFileInfo(path).fileName()), types);
        });
    QString question;
    auto *timer = new QTimer(m_window.get());
    connect(timer, &QTimer::timeout, timer, [&question, timer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "beats");
        auto *asking = new QTimer(dialog);
        connect(asking, &QTimer::timeout, asking, [&question, asking] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asking->stop();
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        asking->start(20);
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start(20);
    m_sound->saveSoundAction()->trigger();

    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"beats.wav"});
    if (exists)
        QVERIFY2(question.startsWith("beats.wav already exists"), qPrintable(question));
    else
        QVERIFY2(question.isEmpty(), qPrintable(question));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("RIFF"));
}

QTEST_MAIN(TestSoundWindow)
#include "tst_soundwindow.moc"
