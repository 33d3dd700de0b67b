// The program's command line, run as the user runs it: the real binary,
// with no display, its status, its output and what it leaves on disk.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Program = QStringLiteral(WAVE_PROGRAM);
const QString TryHelp = QStringLiteral("Try 'wave-interference --help' for more information.");

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

void prepare(QProcess &process, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
}

Run run(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    prepare(process, folder);
    process.start(Program, arguments);
    Run result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void statusAndOutput_data();
    void statusAndOutput();
    void refusedPlotWritesNothing();
    void dashWritesToStandardOutput_data();
    void dashWritesToStandardOutput();
    void helpKeepsEachParenthesisOnALine();

private:
    QTemporaryDir m_dir;
};

void TestCommandLine::statusAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // text standard error contains
    QTest::addColumn<QString>("written");

    const QString usage = QStringLiteral("Usage: wave-interference [options]");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << ""
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "wave-interference 1.0.0\n"
                               << ""
                               << "";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << ""
                                    << "Unknown option 'colour'"
                                    << "";
    QTest::newRow("--help-all is Qt's, not ours") << QStringList{"--help-all"} << 2 << ""
                                                  << "Unknown option 'help-all'"
                                                  << "";
    QTest::newRow("argument without option") << QStringList{"plot.png"} << 2 << ""
                                             << "plot.png"
                                             << "";
    QTest::newRow("wave switch neither on nor off") << QStringList{"--wave1", "yes"} << 2 << ""
                                                    << "--wave1"
                                                    << "";
    QTest::newRow("option without its value") << QStringList{"--phase"} << 2 << ""
                                              << "--phase"
                                              << "";
    QTest::newRow("pixel ratio above 4")
        << QStringList{"--export", "a.png", "--pixel-ratio", "5"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio not a number")
        << QStringList{"--export", "a.png", "--pixel-ratio", "two"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("unknown format")
        << QStringList{"--export", "a.png", "--format", "gif"} << 2 << ""
        << "--format"
        << "";
    QTest::newRow("extension of no format") << QStringList{"--export", "a.txt"} << 2 << ""
                                            << "a.txt"
                                            << "";
    QTest::newRow("format without export") << QStringList{"--format", "svg"} << 2 << ""
                                           << "--format"
                                           << "";
    QTest::newRow("format overrides the extension")
        << QStringList{"--export", "a.txt", "--format", "csv"} << 0 << ""
        << ""
        << "a.txt";
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "--export", "b.svg"} << 0 << ""
        << ""
        << "b.svg";
    QTest::newRow("both waves off")
        << QStringList{"--wave1", "off", "--wave2", "off", "--export", "c.csv"} << 0 << ""
        << ""
        << "c.csv";
}

void TestCommandLine::statusAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, written);

    QTemporaryDir folder;
    const Run result = run(arguments, folder.path());
    QCOMPARE(result.status, status);
    QVERIFY2(out.isEmpty() || QString::fromLocal8Bit(result.out).startsWith(out),
             result.out.constData());
    QVERIFY2(err.isEmpty() || QString::fromLocal8Bit(result.err).contains(err),
             result.err.constData());
    if (status == 0)
        QVERIFY2(result.err.isEmpty(), result.err.constData());
    if (status == 2) {
        // What was wrong on one line, then where to read on; not the whole help.
        QVERIFY(result.out.isEmpty());
        const QStringList lines = QString::fromLocal8Bit(result.err).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith("wave-interference: "), qPrintable(lines[0]));
        QCOMPARE(lines[1], TryHelp);
        QCOMPARE(lines[2], QString());
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (written.endsWith(".csv") || written == "a.txt")
        QVERIFY(QFile(folder.filePath(written)).open(QIODevice::ReadOnly));
}

void TestCommandLine::refusedPlotWritesNothing()
{
    QTemporaryDir folder;
    for (const char *name : {"a.png", "a.svg", "a.csv"}) {
        const Run result = run({"--amplitude1", "1e999", "--export", name}, folder.path());
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err,
                 QByteArray("The amplitude of wave 1 (1e999) is too large: it is beyond "
                            "the range of numbers this program can work with.\n"));
        QVERIFY(result.out.isEmpty());
    }
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void TestCommandLine::dashWritesToStandardOutput_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("png") << "png";
    QTest::newRow("svg") << "svg";
    QTest::newRow("csv") << "csv";
}

void TestCommandLine::dashWritesToStandardOutput()
{
    QFETCH(QString, format);
    QTemporaryDir folder;
    const QStringList settings{"--frequency2", "1.1", "--phase", "0"};
    const Run toFile = run(settings + QStringList{"--export", "file." + format}, folder.path());
    QCOMPARE(toFile.status, 0);
    const Run toOutput =
        run(settings + QStringList{"--export", "-", "--format", format}, folder.path());
    QCOMPARE(toOutput.status, 0);
    QFile file(folder.filePath("file." + format));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!toOutput.out.isEmpty());
    QVERIFY(toOutput.out == file.readAll());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"file." + format});
}

// QCommandLineParser wraps descriptions at spaces, so a parenthesis opened
// at the end of a line would part "(-" from what it stands for.
void TestCommandLine::helpKeepsEachParenthesisOnALine()
{
    QTemporaryDir folder;
    const Run result = run({"--help"}, folder.path());
    QCOMPARE(result.status, 0);
    const QStringList lines = QString::fromLocal8Bit(result.out).split('\n');
    QVERIFY(lines.size() > 10);
    for (const QString &line : lines) {
        QVERIFY2(!line.endsWith("(-") && !line.endsWith('('), qPrintable(line));
        QVERIFY2(!line.trimmed().startsWith("for standard output"), qPrintable(line));
    }
    QVERIFY(result.out.contains("(or standard output for -)"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
