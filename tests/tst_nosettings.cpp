// What does not open the window keeps no settings: the program run with no
// display in a home of its own, which must be as empty afterwards as it was,
// and whose settings file, if there is one, changes nothing it does.
#include "programrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// WAVE_PROGRAM has to expand to a string literal, since QStringLiteral takes nothing else.
const QString Program = QStringLiteral(WAVE_PROGRAM);

// A home, its configuration and the folder the program is started in.
struct Home
{
    Home()
    {
        // The three are siblings, so each can be listed without the others. The cache folder is
        // only named in run(), and what lands there shows up in none of these listings.
        for (const char *name : {"home", "config", "work"})
            QDir(dir.path()).mkdir(QString::fromLatin1(name));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The environment starts empty rather than as a copy of the test's own, so a DISPLAY set for
    // the test is not in it.
    ProgramRun run(const QStringList &arguments, const QProcessEnvironment &more = {}) const
    {
        QProcessEnvironment environment;
        environment.insert("HOME", path("home"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        // Fontconfig's cache, which is no setting of the program's.
        environment.insert("XDG_CACHE_HOME", path("cache"));
        // Inserted last, so a name given in `more` replaces the value set above.
        for (const QString &name : more.keys())
            environment.insert(name, more.value(name));
        return runProgram(Program, arguments, {path("work"), environment, 30000});
    }

    // Every file and folder under `name`, relative to it.
    QStringList contents(const QString &name) const
    {
        // A folder that does not exist gives an empty list too, so an empty result does not prove
        // that the folder is there.
        QStringList found;
        // Without Hidden, a dot folder such as .config would go unseen and the home would pass as
        // empty.
        QDirIterator it(path(name), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(path(name)).relativeFilePath(it.next());
        // The iterator promises no order, and the callers compare whole lists. Sorted, a folder
        // comes before what it holds.
        found.sort();
        return found;
    }

    // Deletes the folder when the Home goes, so results must be read while it lives.
    QTemporaryDir dir;
};

// A file that cannot be opened reads the same as an empty one; callers that need it to exist must
// check for that.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestNoSettings : public QObject
{
    Q_OBJECT

private slots:
    void headlessRunsWriteNoSettings_data();
    void headlessRunsWriteNoSettings();
    void settingsChangeNoExport_data();
    void settingsChangeNoExport();
};

void TestNoSettings::headlessRunsWriteNoSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The full sorted listing, so a stray extra file fails the row as well as a missing one.
    QTest::addColumn<QStringList>("written"); // into the working folder

    QTest::newRow("a PNG") << QStringList{"--export", "a.png"} << 0 << QStringList{"a.png"};
    QTest::newRow("a CSV") << QStringList{"--export", "a.csv"} << 0 << QStringList{"a.csv"};
    QTest::newRow("a report PDF") << QStringList{"--style", "report", "--export", "a.pdf"} << 0
                                  << QStringList{"a.pdf"};
    QTest::newRow("a WAV") << QStringList{"--export", "a.wav"} << 0 << QStringList{"a.wav"};
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{};
    // An option it does not know ends with 2; the failures in the rows below end with 1.
    QTest::newRow("an unknown option") << QStringList{"--colour", "red"} << 2 << QStringList{};
    QTest::newRow("a setup that is not there")
        << QStringList{"gone.wave", "--export", "a.png"} << 1 << QStringList{};
    QTest::newRow("--play with no sound server") << QStringList{"--play"} << 1 << QStringList{};
    QTest::newRow("the window with no display") << QStringList{} << 1 << QStringList{};
}

void TestNoSettings::headlessRunsWriteNoSettings()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, written);

    const Home home;
    QProcessEnvironment noServer;
    // Names a socket that does not exist, so a sound server running on this machine cannot make
    // the --play row succeed.
    noServer.insert("PULSE_SERVER", "unix:/nonexistent/native");
    const ProgramRun result = home.run(arguments, noServer);
    QCOMPARE(result.status, status);
    QCOMPARE(home.contents("work"), written);
    QCOMPARE(home.contents("config"), QStringList());
    // Checked besides the configuration folder, because settings written straight under HOME would
    // bypass XDG_CONFIG_HOME.
    QCOMPARE(home.contents("home"), QStringList());
}

void TestNoSettings::settingsChangeNoExport_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("a PNG") << QStringList{"--export", "a.png"} << "a.png";
    QTest::newRow("an SVG in a folder")
        << QStringList{"--true-curve", "--export", "sub/a.svg"} << "sub/a.svg";
    QTest::newRow("a WAV") << QStringList{"--export", "a.wav"} << "a.wav";
}

void TestNoSettings::settingsChangeNoExport()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    const Home plain;
    // Only the SVG row writes here, but both homes get the folder in every row so that they start
    // alike.
    QVERIFY(QDir(plain.path("work")).mkdir("sub"));
    QCOMPARE(plain.run(arguments).status, 0);
    const QByteArray expected = readAll(plain.path("work/" + file));
    // Otherwise two exports that both failed to appear would compare equal below.
    QVERIFY(!expected.isEmpty());

    // Folders that are not there, one that is, and recent files that are
    // not figures: none of it is read.
    const Home kept;
    QVERIFY(QDir(kept.path("work")).mkdir("sub"));
    QVERIFY(QDir(kept.path("home")).mkdir("elsewhere"));
    // QFile creates no folders, so opening the settings file would fail without this one.
    QVERIFY(QDir(kept.path("config")).mkdir("wave-interference"));
    const QString settingsPath = kept.path("config/wave-interference/wave-interference.conf");
    const QByteArray settings =
        "[folders]\nimage=/nonexistent/pictures\nsound=" + kept.path("home/elsewhere").toUtf8() +
        "\ndata=\\0\n\n[recent]\nfiles=/nonexistent/a.wave, " + kept.path("work").toUtf8() + "\n";
    {
        // The inner scope closes the file, which flushes its bytes to disk before the program
        // starts.
        QFile settingsFile(settingsPath);
        QVERIFY(settingsFile.open(QIODevice::WriteOnly));
        settingsFile.write(settings);
    }
    QCOMPARE(kept.run(arguments).status, 0);
    QCOMPARE(readAll(kept.path("work/" + file)), expected);
    QCOMPARE(kept.contents("home"), QStringList{"elsewhere"});
    QCOMPARE(kept.contents("config"),
             QStringList({"wave-interference", "wave-interference/wave-interference.conf"}));
    // The listing shows names only; this catches a file rewritten in place.
    QCOMPARE(readAll(settingsPath), settings);
}

QTEST_GUILESS_MAIN(TestNoSettings)

#include "tst_nosettings.moc"
