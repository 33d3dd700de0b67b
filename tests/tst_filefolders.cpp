/*
 * Answers the window's save dialogs in code and checks which folder each one proposes, what Open
 * Recent lists and what reaches the settings file. main() points the environment at a temporary
 * home before the QApplication exists, init() drops the settings before each test, and Window
 * supplies a plotted main window whose ask() triggers a dialog and returns the folder it proposed.
 * To test a restart, the program starts itself again on the same home with an argument that makes
 * it print the folders and end.
 */
#include "filefolders.h"
#include "form1.h"
#include "mainwindow.h"
#include "plotmenu.h"
#include "recentfiles.h"
#include "recentmenu.h"
#include "saveservice.h"
#include "soundcontrol.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

// Every run in a home of its own, set before the application starts: the
// user's folders are named in its user-dirs.dirs, in words that are not
// Qt's defaults, so that a folder found is the one that file names.
namespace {

// Holds the home's path and also tells a second run that one exists: the child process inherits
// it, and main() then makes no new home.
const char *const HomeVariable = "WAVE_TEST_HOME";

QString home()
{
    return qEnvironmentVariable(HomeVariable);
}

QString inHome(const QString &name)
{
    return QDir(home()).filePath(name);
}

// Where QSettings keeps its native file below XDG_CONFIG_HOME, by organisation and application
// name. The tests remove, write and read this file directly, so the path has to be the one the
// program uses.
QString settingsFile()
{
    return inHome(".config/wave-interference/wave-interference.conf");
}

// Has to run before the QApplication is made. XDG_CONFIG_HOME leads to both the settings and
// user-dirs.dirs, and HOME is what $HOME in that file stands for.
void useHome(const QString &folder)
{
    qputenv(HomeVariable, folder.toLocal8Bit());
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(".config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(folder).filePath(".local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(folder).filePath(".cache").toLocal8Bit());
}

// Runs before each test, because some tests remove a folder. Folders already there are left as
// they are, and user-dirs.dirs is written afresh.
void makeUserFolders()
{
    QDir(home()).mkpath(".config");
    for (const char *folder : {"Bilder", "Dokumente", "Musik"})
        QDir(home()).mkpath(QString::fromLatin1(folder));
    QFile dirs(inHome(".config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                   "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
}

enum class Dialog
{
    SaveImage,
    SaveData,
    ExportPdf,
    SaveSound
};

// Save Sound belongs to the sound control, the other three to the plot menu. The switch has no
// default, so a compiler can warn when a new Dialog is not handled.
QAction *actionFor(const MainWindow &window, Dialog dialog)
{
    PlotMenu *picture = window.form()->plotMenu();
    switch (dialog) {
    case Dialog::SaveImage:
        return picture->saveImageAction();
    case Dialog::SaveData:
        return picture->saveDataAction();
    case Dialog::ExportPdf:
        return picture->exportPdfAction();
    case Dialog::SaveSound:
        return window.sound()->saveSoundAction();
    }
    return nullptr;
}

// A plotted window whose file dialogs answer `answer` (a name in the folder
// the dialog proposes when relative, none to cancel) and are noted down.
struct Window
{
    // Both presenters are set before anything is triggered, so no real dialog or message box opens
    // and holds up the test. They capture `this`, which stays valid because a Window cannot be
    // copied or moved: its MainWindow is a QObject.
    Window()
    {
        window.form()->setWarningPresenter(
            [this](QWidget *, const QString &, const QString &message) { warnings << message; });
        window.form()->saveService()->setFileDialogPresenter(
            [this](QWidget *, const QString &, const QString &path,
                   const QList<SaveService::FileType> &) -> SaveService::FileChoice {
                // Noted before the answer is looked at, so a cancelled dialog still tells its
                // folder.
                proposed << path;
                if (answer.isEmpty())
                    return {};
                // filePath() joins a relative answer to the proposed folder and leaves an absolute
                // one alone: "a.png" proposed in Bilder is saved as Bilder/a.png, while a full
                // path goes where it says.
                return {QDir(QFileInfo(path).path()).filePath(answer), 0};
            });
        window.show();
        window.form()->Command1->click();
    }

    // The folder the dialog proposed, after answering it with `name`.
    QString ask(Dialog dialog, const QString &name = {})
    {
        // Without a name the answer is empty and the dialog is cancelled, which lets a test look
        // at the proposed folder and save nothing.
        answer = name;
        proposed.clear();
        actionFor(window, dialog)->trigger();
        // The dialog has been answered by the time trigger() returns. No dialog, or more than one,
        // gives an empty string, which matches no expected folder.
        return proposed.size() == 1 ? QFileInfo(proposed[0]).path() : QString();
    }

    MainWindow window;
    QStringList proposed;
    QStringList warnings;
    QString answer;
};

// The entries Open Recent shows, as the user sees them.
QStringList shownEntries(RecentMenu *menu)
{
    // The menu is really opened, because opening is when it can bring its entries up to date;
    // reading the actions alone could give an old list.
    menu->popup(QPoint(0, 0));
    QStringList entries;
    // The status tip holds an entry's whole path; its text has a number in front and may show only
    // the file name.
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action != menu->clearAction())
            entries << action->statusTip();
    menu->hide();
    return entries;
}

// Creates the file, with its folder, and gives the path with links and dots resolved, as the
// recent list holds it. The file has to exist first, since canonicalFilePath() is empty for one
// that does not.
QString touched(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

class TestFileFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstFolders_data();
    void firstFolders();
    void eachKindRemembersItsLastFolder();
    void foldersSurviveARestart();
    void folderGoneSinceStartsInTheFirstOne();
    void rememberedWhileRunningWithoutSettings();
    void savedFiguresAreListedNewestFirst();
    void recentList_data();
    void recentList();
    void clearEmptiesTheMenu();
    void choosingAnEntryAsksToOpenIt();
    void onlyWhereFilesGoIsKept();
};

// Without the settings file, no folder or recent entry of one test reaches the next.
void TestFileFolders::init()
{
    QFile::remove(settingsFile());
    makeUserFolders();
}

void TestFileFolders::firstFolders_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("folder");

    QTest::newRow("Save Image in the pictures") << Dialog::SaveImage << "Bilder";
    QTest::newRow("Save Data in the documents") << Dialog::SaveData << "Dokumente";
    QTest::newRow("Export PDF in the documents") << Dialog::ExportPdf << "Dokumente";
    QTest::newRow("Save Sound in the music") << Dialog::SaveSound << "Musik";
}

void TestFileFolders::firstFolders()
{
    QFETCH(Dialog, dialog);
    QFETCH(QString, folder);

    // Not where the program was started.
    QTemporaryDir started;
    const QString before = QDir::currentPath();
    QDir::setCurrent(started.path());
    // Declared after `started`, so it runs first: the working folder is put back before the
    // temporary one is removed, also when a check fails and returns early.
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });

    Window window;
    // The dialog is cancelled, so nothing is remembered and the second question below is again
    // about the first folder.
    QCOMPARE(window.ask(dialog), inHome(folder));
    QVERIFY(window.warnings.isEmpty());

    // A user folder that is not there gives the home folder.
    QVERIFY(QDir(inHome(folder)).removeRecursively());
    QCOMPARE(window.ask(dialog), QDir(home()).absolutePath());
}

void TestFileFolders::eachKindRemembersItsLastFolder()
{
    Window window;
    QVERIFY(QDir(home()).mkpath("worksheet"));
    QVERIFY(QDir(home()).mkpath("lab"));
    const QString worksheet = inHome("worksheet");
    // ask() returns the folder proposed before the answer counts, so this still names Bilder; the
    // next question shows what was remembered.
    QCOMPARE(window.ask(Dialog::SaveImage, worksheet + "/beats.png"), inHome("Bilder"));
    QVERIFY(QFileInfo::exists(worksheet + "/beats.png"));
    QCOMPARE(window.ask(Dialog::SaveImage), worksheet);
    // Another kind keeps its own.
    QCOMPARE(window.ask(Dialog::SaveData), inHome("Dokumente"));
    // Data and PDF start in the same folder but remember apart: after this save PDF proposes lab
    // and Data still Dokumente.
    QCOMPARE(window.ask(Dialog::ExportPdf, inHome("lab") + "/beats.pdf"), inHome("Dokumente"));
    QCOMPARE(window.ask(Dialog::ExportPdf), inHome("lab"));
    QCOMPARE(window.ask(Dialog::SaveData), inHome("Dokumente"));
    QCOMPARE(window.ask(Dialog::SaveImage), worksheet);
    // A dialog cancelled changes nothing.
    QCOMPARE(window.ask(Dialog::SaveImage), worksheet);
    // A setup goes with the documents until one is opened or saved.
    FileFolders &folders = window.window.form()->saveService()->folders();
    QCOMPARE(folders.folderFor(FileFolders::Kind::Setup), inHome("Dokumente"));
    // used() is given the path of a file and keeps its folder. No beats.wave has been written, so
    // the file itself need not exist.
    folders.used(FileFolders::Kind::Setup, inHome("lab") + "/beats.wave");
    QCOMPARE(folders.folderFor(FileFolders::Kind::Setup), inHome("lab"));
    QCOMPARE(folders.folderFor(FileFolders::Kind::Data), inHome("Dokumente"));
}

void TestFileFolders::foldersSurviveARestart()
{
    QVERIFY(QDir(home()).mkpath("worksheet"));
    QVERIFY(QDir(home()).mkpath("sounds"));
    {
        // The block ends the first window before the second process starts, so its settings are
        // written out by then.
        Window window;
        window.ask(Dialog::SaveImage, inHome("worksheet") + "/beats.png");
        window.ask(Dialog::SaveSound, inHome("sounds") + "/beats.wav");
    }
    // The program again, in a process of its own on the same home.
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child inherits the environment, WAVE_TEST_HOME included, and so finds the same settings
    // file.
    second.start(QCoreApplication::applicationFilePath(), {"--dialog-folders"});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    const QStringList folders = QString::fromLocal8Bit(second.readAllStandardOutput()).split('\n');
    // The lines come in the order printDialogFolders() asks. The newline after the last one makes
    // split() add an empty fifth string, which mid() leaves out.
    QCOMPARE(folders.mid(0, 4), QStringList({inHome("worksheet"), inHome("Dokumente"),
                                             inHome("Dokumente"), inHome("sounds")}));
}

void TestFileFolders::folderGoneSinceStartsInTheFirstOne()
{
    Window window;
    QVERIFY(QDir(home()).mkpath("usb-stick"));
    window.ask(Dialog::SaveImage, inHome("usb-stick") + "/beats.png");
    QCOMPARE(window.ask(Dialog::SaveImage), inHome("usb-stick"));
    QVERIFY(QDir(inHome("usb-stick")).removeRecursively());
    QCOMPARE(window.ask(Dialog::SaveImage), inHome("Bilder"));

    // Nor does a settings file edited by hand send the dialog elsewhere.
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // A relative path, a value QSettings reads as invalid and one of control characters: each kind
    // has to fall back to its own first folder.
    settings.write("[folders]\nimage=relative/folder\nsound=@Invalid()\ndata=\\0\\x1\n");
    // Closed before the dialogs are asked, so that the text is in the file and not in the buffer.
    settings.close();
    QCOMPARE(window.ask(Dialog::SaveImage), inHome("Bilder"));
    QCOMPARE(window.ask(Dialog::SaveSound), inHome("Musik"));
    QCOMPARE(window.ask(Dialog::SaveData), inHome("Dokumente"));
}

void TestFileFolders::rememberedWhileRunningWithoutSettings()
{
    // A file where the settings' folder would be: nothing can be written.
    QVERIFY(QDir(inHome(".config/wave-interference")).removeRecursively());
    QFile blocker(inHome(".config/wave-interference"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // init() removes only the settings file, so a blocker left behind would keep later tests from
    // writing any settings.
    const auto unblock = qScopeGuard([&blocker] { blocker.remove(); });
    QVERIFY(QDir(home()).mkpath("worksheet"));
    {
        Window window;
        window.ask(Dialog::SaveImage, inHome("worksheet") + "/beats.png");
        QVERIFY(window.warnings.isEmpty());
        // The folder is remembered in memory although it could not be stored, and the user gets no
        // warning about it.
        QCOMPARE(window.ask(Dialog::SaveImage), inHome("worksheet"));
    }
    // A new window in the same process starts in Bilder again, so what was remembered belonged to
    // the first window and not to the whole program.
    const Window next;
    QCOMPARE(next.window.form()->saveService()->folders().folderFor(FileFolders::Kind::Image),
             inHome("Bilder"));
}

void TestFileFolders::savedFiguresAreListedNewestFirst()
{
    Window window;
    RecentMenu *menu = window.window.recentMenu();
    QVERIFY(shownEntries(menu).isEmpty());
    QVERIFY(!menu->clearAction()->isEnabled());

    const QString pictures = QFileInfo(inHome("Bilder")).canonicalFilePath();
    const QString documents = QFileInfo(inHome("Dokumente")).canonicalFilePath();
    window.ask(Dialog::SaveImage, "a.png");
    window.ask(Dialog::SaveData, "a.csv");
    window.ask(Dialog::ExportPdf, "a.pdf");
    window.ask(Dialog::SaveSound, "a.wav");
    // Saving a.png again moves it from the oldest place to the newest, so the order is PNG, WAV,
    // PDF.
    window.ask(Dialog::SaveImage, "a.png");
    QVERIFY(window.warnings.isEmpty());
    // The CSV holds no setup to open again; a file saved twice is there once.
    QCOMPARE(
        shownEntries(menu),
        QStringList({pictures + "/a.png", QFileInfo(inHome("Musik")).canonicalFilePath() + "/a.wav",
                     documents + "/a.pdf"}));
    QVERIFY(menu->clearAction()->isEnabled());

    // A file gone since is not offered.
    QVERIFY(QFile::remove(documents + "/a.pdf"));
    // Three were listed and the PDF is gone, which leaves the PNG and the WAV.
    QCOMPARE(shownEntries(menu).size(), 2);
    QVERIFY(!shownEntries(menu).contains(documents + "/a.pdf"));
}

void TestFileFolders::recentList_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("listed");

    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("f%1.wave").arg(i);
    QStringList lastTen;
    // From f12 down to f3 is ten names; f1 and f2, added first, drop off the end.
    for (int i = 12; i >= 3; --i)
        lastTen << QStringLiteral("f%1.wave").arg(i);

    QTest::newRow("newest first") << QStringList{"a.wave", "b.png"}
                                  << QStringList{"b.png", "a.wave"};
    QTest::newRow("opened again goes to the top")
        << QStringList{"a.wave", "b.png", "c.svg", "a.wave"}
        << QStringList{"a.wave", "c.svg", "b.png"};
    QTest::newRow("one file by two ways")
        << QStringList{"a.wave", "sub/../a.wave", "./a.wave"} << QStringList{"a.wave"};
    QTest::newRow("the ten newest") << twelve << lastTen;
}

void TestFileFolders::recentList()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, listed);

    QTemporaryDir folder;
    // The folder has to be there for sub/../a.wave to lead to a file on disk.
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    const QString canonical = QFileInfo(folder.path()).canonicalFilePath();
    for (const QString &name : added) {
        touched(folder.filePath(name));
        // Adds the path as it was spelt, not the resolved one touched() returns, so recognising
        // two spellings as one file is left to the list.
        RecentFiles::add(folder.filePath(name));
    }
    QStringList expected;
    for (const QString &name : listed)
        expected << canonical + '/' + name;
    QCOMPARE(RecentFiles::files(), expected);
}

void TestFileFolders::clearEmptiesTheMenu()
{
    Window window;
    window.ask(Dialog::SaveImage, "a.png");
    window.ask(Dialog::SaveImage, "b.svg");
    RecentMenu *menu = window.window.recentMenu();
    QCOMPARE(shownEntries(menu).size(), 2);
    menu->clearAction()->trigger();
    QVERIFY(shownEntries(menu).isEmpty());
    QVERIFY(!menu->clearAction()->isEnabled());
    // Clear has to empty the stored list and not just the menu, or the entries would be back when
    // it next opens.
    QVERIFY(RecentFiles::files().isEmpty());
}

void TestFileFolders::choosingAnEntryAsksToOpenIt()
{
    Window window;
    const QString oldest = touched(inHome("lab3.wave"));
    const QString older = touched(inHome("R&D/lab3.wave"));
    // Names a menu would take for its own.
    const QString newer = touched(inHome("R&D/lab3 & 4.wave"));
    // Added from oldest to newest, so the menu shows them the other way round.
    for (const QString &file : {oldest, older, newer})
        RecentFiles::add(file);

    // The File menu holds it.
    QMenu *file = window.window.fileMenu();
    RecentMenu *menu = window.window.recentMenu();
    QVERIFY(file->actions().contains(menu->menuAction()));
    QCOMPARE(menu->title(), QString("Open &Recent"));

    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QSignalSpy requested(menu, &RecentMenu::openRequested);
    QList<QAction *> entries;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action != menu->clearAction())
            entries << action;
    // Two files of one name are told by their folders.
    QCOMPARE(entries.size(), 3);
    // A single & marks the key for the entry and && shows one. This name occurs once in the list,
    // so the name alone is enough.
    QCOMPARE(entries[0]->text(), QString("&1 lab3 && 4.wave"));
    // lab3.wave is there twice, so both entries show whole paths, with R&D written as R&&D.
    // replace() changes the string it is called on, hence the copy of `older`.
    QCOMPARE(entries[1]->text(), "&2 " + QString(older).replace("&", "&&"));
    QCOMPARE(entries[2]->text(), "&3 " + oldest);
    // By the keyboard, as a user opens it.
    QTest::keyClick(menu, Qt::Key_2);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested[0][0].toString(), older);
    // Opening it is the opener's to record; the list is as it was.
    QCOMPARE(RecentFiles::files(), QStringList({newer, older, oldest}));
}

void TestFileFolders::onlyWhereFilesGoIsKept()
{
    const QString typed = "7.5";
    QString defaultText;
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.window));
        defaultText = window.window.form()->Text1->text();
        QVERIFY(defaultText != typed);
        // Opening the File menu may read the recent list but must not write it.
        window.window.fileMenu()->popup(QPoint(0, 0));
        window.window.fileMenu()->hide();
        window.window.form()->Text1->setText(typed);
        window.window.form()->Command1->click();
        window.window.close();
    }
    // A window used without a file dialog writes no settings at all.
    QVERIFY(!QFileInfo::exists(settingsFile()));
    {
        Window window;
        // Text is typed here as well, now with a save after it, so the check of the keys below
        // would show if the text were stored along with the folder.
        window.window.form()->Text1->setText(typed);
        window.ask(Dialog::SaveImage, "a.png");
        window.window.close();
    }
    const QSettings settings(settingsFile(), QSettings::NativeFormat);
    // These two keys and no others: the folder of the kind that was saved and the recent list. Any
    // setting the program newly stores on this path fails here.
    QCOMPARE(settings.allKeys(), QStringList({"folders/image", "recent/files"}));
    const Window again;
    QCOMPARE(again.window.form()->Text1->text(), defaultText);
}

// The second run of foldersSurviveARestart: prints the folder each of the
// four dialogs starts in, a line each, and ends.
static int printDialogFolders()
{
    Window window;
    // The order has to stay as foldersSurviveARestart() expects it. Each dialog is cancelled, so
    // asking changes none of the remembered folders.
    for (Dialog dialog :
         {Dialog::SaveImage, Dialog::SaveData, Dialog::ExportPdf, Dialog::SaveSound})
        std::printf("%s\n", window.ask(dialog).toLocal8Bit().constData());
    // A warning in this run becomes exit code 1, which the parent checks.
    return window.warnings.isEmpty() ? 0 : 1;
}

int main(int argc, char *argv[])
{
    // Declared before the application, so the temporary home is removed only after the application
    // has ended.
    std::unique_ptr<QTemporaryDir> folder;
    if (home().isEmpty()) {
        folder = std::make_unique<QTemporaryDir>();
        // Canonical, so that paths built with inHome() compare equal to resolved ones even when
        // the temporary folder is reached through a link.
        useHome(QFileInfo(folder->path()).canonicalFilePath());
    }
    QApplication app(argc, argv);
    // Checked before the tests would start, so the second run prints its folders and does not
    // start a further one.
    if (argc == 2 && qstrcmp(argv[1], "--dialog-folders") == 0)
        return printDialogFolders();
    TestFileFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filefolders.moc"
