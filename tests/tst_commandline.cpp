// The program's command line, run as the user runs it: the real binary,
// with no display, its status, its output and what it leaves on disk.
#include "commandline.h"
#include "displaycheck.h"
#include "figuremetadata.h"
#include "programrun.h"
#include "setupfile.h"
#include "setuppicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// WAVE_PROGRAM has to expand to a string literal, since QStringLiteral builds its data at compile
// time. Each test that starts a process uses this path, apart from windowWithoutItsModuleSaysWhy,
// which starts a copy.
const QString Program = QStringLiteral(WAVE_PROGRAM);
// Compared whole with the second line of standard error for a usage error, so a change of wording
// in the program has to be made here too.
const QString TryHelp = QStringLiteral("Try 'wave-interference --help' for more information.");

using Run = ProgramRun;

// For the tests that drive a QProcess themselves; it gets the same settings as run() below, so
// both kinds of run start from the same folder, environment and limit.
void prepare(QProcess &process, const QString &folder)
{
    prepareWithoutDisplay(process, {folder, {}, 30000});
}

// Runs the program with the temporary folder as its folder, so relative names such as a.png in the
// arguments land where the test then looks for them.
Run run(const QStringList &arguments, const QString &folder)
{
    return runProgram(Program, arguments, {folder, {}, 30000});
}

// The same with standard output on a pseudo-terminal, as when the user runs
// the program at a shell prompt; what reached the terminal goes to *shown.
Run runOnTerminal(const QStringList &arguments, const QString &folder, QByteArray *shown)
{
    // Returned as constructed when no pseudo-terminal can be opened, or when the program crashes
    // or outlasts the deadline. It then carries no status or output of the program, and *shown may
    // still hold what was drained until then.
    Run result;
    int terminal = -1;
    int device = -1;
    // After this call, terminal is the end the test reads from and device is the end the program
    // writes to as if to a real terminal.
    if (openpty(&terminal, &device, nullptr, nullptr, nullptr) != 0)
        return result;
    // Raw, so that the bytes arrive as written, without \n turned into \r\n.
    termios mode{};
    // The mode belongs to the device, not to one descriptor, so setting it before the program
    // starts covers what the program writes. terminalGetsNoImage compares those bytes with a file,
    // and a single added \r would make them differ.
    tcgetattr(device, &mode);
    cfmakeraw(&mode);
    tcsetattr(device, TCSANOW, &mode);
    // With O_NONBLOCK a read of an empty terminal returns -1 at once. Without it drain() would
    // block while the program is silent, and the deadline below would never be looked at.
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    // The program must not inherit either descriptor past exec. The copy that dup2 puts on
    // standard output does not take over the close-on-exec flag, so that one stays open in the
    // program.
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    fcntl(device, F_SETFD, FD_CLOEXEC);
    // Reads until nothing is left for now: n is -1 when the terminal is empty or, on Linux, once
    // the last holder of the device has closed it. Appending n bytes, not the whole buffer, keeps
    // binary data exact, zero bytes included.
    const auto drain = [&] {
        std::array<char, 4096> buffer{};
        for (ssize_t n; (n = ::read(terminal, buffer.data(), buffer.size())) > 0;)
            shown->append(buffer.data(), n);
    };

    // The modifier set below runs in the child after QProcess has put its pipes in place and
    // before exec. The order in it matters: setsid makes the child a session leader without a
    // controlling terminal, which TIOCSCTTY requires, and dup2 then replaces the standard output
    // pipe with the terminal. Standard error keeps its pipe.
    QProcess process;
    prepare(process, folder);
    // The terminal is the program's controlling one too, so /dev/tty is it.
    process.setChildProcessModifier([device] {
        ::setsid();
        ::ioctl(device, TIOCSCTTY, 0);
        ::dup2(device, STDOUT_FILENO);
    });
    // The child has been forked when start() returns, so the parent can close its own copy of the
    // device right after. From then on only the child's side holds the device open.
    process.start(Program, arguments);
    ::close(device);
    // Read as it comes, since a full terminal would hold the program up.
    const QDeadlineTimer deadline(30000);
    // Each turn waits at most 20 ms for the end and then empties the terminal, so a program that
    // writes more than the terminal's buffer holds can go on. After 30 s the loop gives up with
    // the process still running, and the QProcess destructor kills it.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForFinished(20);
        drain();
    }
    drain();
    ::close(terminal);
    // An exit code means something only after a normal exit, so a crash is returned like a
    // timeout, without a status.
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit)
        return result;
    // What the program wrote to its standard output went to the terminal and so to *shown;
    // result.out has just what came through the pipe that dup2 replaced. The messages the tests
    // compare are in result.err.
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

// addColumn and QFETCH carry values by their metatype, which setupFileGivesItsDetail needs for
// both types. The macro specializes a Qt template, so it stands at global scope, outside the
// unnamed namespaces.
Q_DECLARE_METATYPE(TimeSpan)
Q_DECLARE_METATYPE(std::optional<TimeSpan>)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data only
    // fills a table, and the slot of the same name without the suffix then runs once for each row;
    // a slot with no such partner runs once. A new test has to be declared here to be run at all.
    void statusAndOutput_data();
    void statusAndOutput();
    void refusedPlotWritesNothing();
    void dashWritesToStandardOutput_data();
    void dashWritesToStandardOutput();
    void terminalGetsNoImage_data();
    void terminalGetsNoImage();
    void failedWriteIsToldAlone_data();
    void failedWriteIsToldAlone();
    void helpKeepsEachParenthesisOnALine();
    void warnsOfWavesTooFastForTheSamples_data();
    void warnsOfWavesTooFastForTheSamples();
    void windowWithoutItsModuleSaysWhy();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
    void displayReachable_data();
    void displayReachable();
    void qtGetsItsOwnArguments_data();
    void qtGetsItsOwnArguments();
    void setupFileIsTheBase_data();
    void setupFileIsTheBase();
    void setupFileGivesTheSpan_data();
    void setupFileGivesTheSpan();
    void setupFileGivesItsDetail_data();
    void setupFileGivesItsDetail();
    void refusedSetupWritesNothing_data();
    void refusedSetupWritesNothing();

private:
    QTemporaryDir m_dir;
};

// Each row is one run in an empty folder. Status 2 stands for a command line that is refused,
// status 1 for one that is understood but cannot be carried out, and statusAndOutput holds each to
// its own rules. An empty out or written is no wildcard for status 2: such a run must print
// nothing on standard output, and an empty written always means that no file may appear.
void TestCommandLine::statusAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // text standard error contains
    // The one file the run leaves behind. It is compared with the whole listing of the folder, so
    // a second file fails the row just as a missing one does.
    QTest::addColumn<QString>("written");

    const QString usage = QStringLiteral("Usage: wave-interference [options]");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << ""
                        << "";
    // The newline belongs to the expected text: since out is checked as a prefix, without it a
    // longer version such as 1.0.05 would pass too.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "wave-interference 1.0.0\n"
                               << ""
                               << "";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << ""
                                    << "Unknown option 'colour'"
                                    << "";
    // QCommandLineParser::addHelpOption brings --help-all along with -h and --help. This row
    // expects the program to know the other two but to refuse this one like any unknown option.
    QTest::newRow("--help-all is Qt's, not ours") << QStringList{"--help-all"} << 2 << ""
                                                  << "Unknown option 'help-all'"
                                                  << "";
    // An argument that is no option is taken as a setup file whatever its extension, so plot.png
    // is read, not written. A file that cannot be read is status 1, as the command line itself was
    // in order, and the export after it is not carried out.
    QTest::newRow("setup file that is not there")
        << QStringList{"plot.png", "--export", "a.png"} << 1 << ""
        << "wave-interference: plot.png cannot be read (No such file or directory)."
        << "";
    QTest::newRow("two setup files") << QStringList{"a.wave", "b.wave"} << 2 << ""
                                     << "One setup file at a time: a.wave and b.wave"
                                     << "";
    QTest::newRow("wave switch neither on nor off") << QStringList{"--wave1", "yes"} << 2 << ""
                                                    << "--wave1"
                                                    << "";
    QTest::newRow("option without its value") << QStringList{"--phase"} << 2 << ""
                                              << "--phase"
                                              << "";
    // Both ends of the range from 1 to 4 are allowed. 0.99 and 4.01 pin them from outside, so a
    // comparison changed from < to <= shows up in one of these rows.
    QTest::newRow("pixel ratio 1, the smallest")
        << QStringList{"--export", "a.png", "--pixel-ratio", "1"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("pixel ratio 4, the largest")
        << QStringList{"--export", "a.png", "--pixel-ratio", "4"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("pixel ratio just below 1")
        << QStringList{"--export", "a.png", "--pixel-ratio", "0.99"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio just above 4")
        << QStringList{"--export", "a.png", "--pixel-ratio", "4.01"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio 4, the largest")
        << QStringList{"--export", "a.png", "--pixel-ratio", "4"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("pixel ratio below 1")
        << QStringList{"--export", "a.png", "--pixel-ratio", "0.99"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio not a number")
        << QStringList{"--export", "a.png", "--pixel-ratio", "two"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio without export") << QStringList{"--pixel-ratio", "2"} << 2 << ""
                                                << "--pixel-ratio"
                                                << "";
    // The pixel ratio is refused for a format without pixels. The next row gets the same answer
    // where the format comes from --format and not from the extension, so the check has to come
    // after the format is settled.
    QTest::newRow("pixel ratio for an SVG")
        << QStringList{"--export", "a.svg", "--pixel-ratio", "2"} << 2 << ""
        << "--pixel-ratio"
        << "";
    QTest::newRow("pixel ratio for a CSV by --format")
        << QStringList{"--export", "-", "--format", "csv", "--pixel-ratio", "2"} << 2 << ""
        << "--pixel-ratio"
        << "";
    // The extension would do on its own, yet a bad --format is refused, not ignored in favour of
    // the extension.
    QTest::newRow("unknown format")
        << QStringList{"--export", "a.png", "--format", "gif"} << 2 << ""
        << "--format"
        << "";
    QTest::newRow("extension of no format") << QStringList{"--export", "a.txt"} << 2 << ""
                                            << "a.txt"
                                            << "";
    QTest::newRow("true curve and envelope into a PNG")
        << QStringList{"--true-curve", "--envelope", "--export", "a.png"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("format without export") << QStringList{"--format", "svg"} << 2 << ""
                                           << "--format"
                                           << "";
    // The same a.txt is refused two rows above for want of a format its extension names; with
    // --format csv the name no longer matters.
    QTest::newRow("format overrides the extension")
        << QStringList{"--export", "a.txt", "--format", "csv"} << 0 << ""
        << ""
        << "a.txt";
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "--export", "b.svg"} << 0 << ""
        << ""
        << "b.svg";
    // With both waves off there is still a CSV to write, and the status is 0. The sound of the
    // same settings, a few rows below, has nothing to save and ends with status 1.
    QTest::newRow("both waves off")
        << QStringList{"--wave1", "off", "--wave2", "off", "--export", "c.csv"} << 0 << ""
        << ""
        << "c.csv";
    // 440 and 442 Hz can be heard as they are, so the row expects silence on standard error. The
    // next row gives no frequencies, and the waves are then saved 440 Hz higher with a line that
    // says so. That row also spells the format WAV, so --format must not depend on case.
    QTest::newRow("a sound by its extension, as typed")
        << QStringList{"--frequency1", "440", "--frequency2", "442", "--export", "d.wav"} << 0 << ""
        << ""
        << "d.wav";
    QTest::newRow("a sound by --format, moved into hearing")
        << QStringList{"--export", "e.snd", "--format", "WAV"} << 0 << ""
        << "Saved 440 Hz higher so it can be heard; the beats are as shown\n"
        << "e.snd";
    QTest::newRow("no sound with both waves off")
        << QStringList{"--wave1", "off", "--wave2", "off", "--export", "f.wav"} << 1 << ""
        << "Nothing to save: neither wave is chosen\n"
        << "";
    QTest::newRow("play and export at once")
        << QStringList{"--play", "--export", "h.wav"} << 2 << ""
        << "--play and --export"
        << "";
    QTest::newRow("style for a sound")
        << QStringList{"--export", "a.wav", "--style", "report"} << 2 << ""
        << "--style"
        << "";
    QTest::newRow("true curve for a sound")
        << QStringList{"--export", "a.wav", "--true-curve"} << 2 << ""
        << "--true-curve is for a picture or its data"
        << "";
    QTest::newRow("envelope for the sound played") << QStringList{"--play", "--envelope"} << 2 << ""
                                                   << "--envelope is for a picture or its data"
                                                   << "";
    // The frequency is a valid number, so this is not a usage error: it is refused with status 1
    // when the sound is to be made. Only the start of the message is pinned.
    QTest::newRow("no sound out of hearing")
        << QStringList{"--frequency2", "25000", "--export", "g.wav"} << 1 << ""
        << "Not saved: "
        << "";
    // The extension is matched without regard to case, while the file keeps its name as typed: on
    // a file system that tells case apart, a.pdf would fail the row.
    QTest::newRow("pdf by its extension") << QStringList{"--export", "a.PDF"} << 0 << ""
                                          << ""
                                          << "a.PDF";
    QTest::newRow("pdf by --format")
        << QStringList{"--export", "a.txt", "--format", "pdf"} << 0 << ""
        << ""
        << "a.txt";
    QTest::newRow("report style") << QStringList{"--export", "r.svg", "--style", "report"} << 0
                                  << ""
                                  << ""
                                  << "r.svg";
    QTest::newRow("screen style, named")
        << QStringList{"--export", "s.png", "--style", "screen"} << 0 << ""
        << ""
        << "s.png";
    QTest::newRow("unknown style")
        << QStringList{"--export", "a.png", "--style", "fusion"} << 2 << ""
        << "--style"
        << "";
    // --style takes the program's own two names, and Qt's widget style goes through -style=NAME.
    // The message has to say so, since fusion is a valid name for the other option. The two
    // literals are joined by the compiler into one text.
    QTest::newRow("a style that is Qt's, for the window")
        << QStringList{"--style", "fusion"} << 2 << ""
        << "Invalid value for --style: fusion (screen or report; Qt's widget style is "
           "-style=fusion)"
        << "";
    QTest::newRow("style for the sound played")
        << QStringList{"--play", "--style", "report"} << 2 << ""
        << "--style is for a picture"
        << "";
    QTest::newRow("style for a CSV")
        << QStringList{"--export", "a.csv", "--style", "report"} << 2 << ""
        << "--style"
        << "";
    QTest::newRow("size for a CSV")
        << QStringList{"--export", "a.csv", "--size", "969x600"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("size without export") << QStringList{"--size", "969x600"} << 2 << ""
                                         << "--size"
                                         << "";
    // The smallest size allowed is 320x200 and the largest 10000x10000, each limit taken by
    // itself: 319x200 fails on the width alone and 320x199 on the height alone.
    QTest::newRow("size 320x200, the smallest")
        << QStringList{"--export", "a.png", "--size", "320x200"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("size just narrower")
        << QStringList{"--export", "a.png", "--size", "319x200"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("size just lower")
        << QStringList{"--export", "a.png", "--size", "320x199"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("size over 10000 a side")
        << QStringList{"--export", "a.png", "--size", "10001x600"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("size over 10000 high")
        << QStringList{"--export", "a.png", "--size", "600x10001"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("size 10000x10000, the largest")
        << QStringList{"--export", "a.svg", "--size", "10000x10000"} << 0 << ""
        << ""
        << "a.svg";
    QTest::newRow("size not a size")
        << QStringList{"--export", "a.png", "--size", "969 by 600"} << 2 << ""
        << "--size"
        << "";
    // The limit of 10000 holds for the pixels written, not just for the size given: 5001 at ratio
    // 2 makes 10002 and is refused, while 5000 makes exactly 10000 and passes. Width and height
    // have a row each, so a check that looks at one side only fails.
    QTest::newRow("size over 10000 a side at the pixel ratio")
        << QStringList{"--export", "a.png", "--size", "5001x600", "--pixel-ratio", "2"} << 2 << ""
        << "--pixel-ratio 2"
        << "";
    QTest::newRow("size over 10000 high at the pixel ratio")
        << QStringList{"--export", "a.png", "--size", "600x5001", "--pixel-ratio", "2"} << 2 << ""
        << "--pixel-ratio 2"
        << "";
    QTest::newRow("size 10000 wide at the pixel ratio")
        << QStringList{"--export", "a.png", "--size", "5000x320", "--pixel-ratio", "2"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("size 10000 high at the pixel ratio")
        << QStringList{"--export", "a.png", "--size", "320x5000", "--pixel-ratio", "2"} << 0 << ""
        << ""
        << "a.png";
    // A named page such as a4 or letter asks for two things at once, a PDF and the report style.
    // This row has the style but not the format, the next the format but not the style, and each
    // gets a message of its own.
    QTest::newRow("a page for a PNG")
        << QStringList{"--export", "a.png", "--style", "report", "--size", "a4"} << 2 << ""
        << "a page, for a PDF"
        << "";
    QTest::newRow("a page for the screen style")
        << QStringList{"--export", "a.pdf", "--size", "letter"} << 2 << ""
        << "for --style report"
        << "";
    QTest::newRow("a page in millimetres")
        << QStringList{"--export", "a.pdf", "--style", "report", "--size", "148x105mm"} << 0 << ""
        << ""
        << "a.pdf";
    // A millimetre is 72 / 25.4 points, so 3600 mm is about 10205 points, over the limit of 10000.
    // The largest side that fits is about 3527 mm.
    QTest::newRow("a page over 10000 points wide")
        << QStringList{"--export", "a.pdf", "--style", "report", "--size", "3600x210mm"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("a page over 10000 points high")
        << QStringList{"--export", "a.pdf", "--style", "report", "--size", "210x3600mm"} << 2 << ""
        << "--size"
        << "";
    QTest::newRow("a span") << QStringList{"--export", "a.csv", "--from", "2", "--to", "2.5"} << 0
                            << ""
                            << ""
                            << "a.csv";
    // 5.000001 has no exact binary form, so the difference computed from 5 can land a hair below
    // or above 0.000001. The narrowest span must still be accepted, while the row with 5.0000009,
    // only 0.9 us wide, must be refused; a test for the width needs a tolerance between the two.
    QTest::newRow("a span of 1 us")
        << QStringList{"--export", "a.png", "--from", "5", "--to", "5.000001"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("a span ending before it begins")
        << QStringList{"--export", "a.png", "--from", "3", "--to", "2"} << 2 << ""
        << "--to must be after --from"
        << "";
    QTest::newRow("an empty span") << QStringList{"--from", "3", "--to", "3"} << 2 << ""
                                   << "--to must be after --from"
                                   << "";
    // The value begins with a dash, yet the message must name it as the value of --from and not as
    // an unknown option.
    QTest::newRow("a span before 0") << QStringList{"--from", "-0.5"} << 2 << ""
                                     << "Invalid value for --from: -0.5"
                                     << "";
    QTest::newRow("a span past 10 s") << QStringList{"--export", "a.csv", "--to", "10.5"} << 2 << ""
                                      << "Invalid value for --to: 10.5"
                                      << "";
    QTest::newRow("a span narrower than 1 us")
        << QStringList{"--from", "5", "--to", "5.0000009"} << 2 << ""
        << "narrower than 0.000001 s"
        << "";
    QTest::newRow("a span not a number") << QStringList{"--from", "one"} << 2 << ""
                                         << "Invalid value for --from: one"
                                         << "";
    // --from and --to choose what a picture or its data shows; a sound refuses them with status 2
    // where it could have ignored them unnoticed.
    QTest::newRow("a span of the sound")
        << QStringList{"--export", "a.wav", "--from", "1"} << 2 << ""
        << "not the sound"
        << "";
    QTest::newRow("a span in the report style")
        << QStringList{"--export", "a.png", "--style", "report", "--to", "1"} << 0 << ""
        << ""
        << "a.png";
    // The options most of the detail rows share, since a detail needs an image in the report
    // style. The rows add to a copy, so the list stays the same from one to the next.
    const QStringList report{"--export", "a.png", "--style", "report"};
    QTest::newRow("a detail") << report + QStringList{"--detail", "5:5.02"} << 0 << ""
                              << ""
                              << "a.png";
    QTest::newRow("a detail of 1 us, the narrowest, as a PDF")
        << QStringList{"--export", "a.pdf", "--style", "report", "--detail", "5:5.000001"} << 0
        << ""
        << ""
        << "a.pdf";
    // A detail may fill its span from end to end: 2:3 in a span from 2 to 3 is within it. The row
    // with 2.5:3.5 further down begins inside but ends 0.5 s past it and is refused.
    QTest::newRow("a detail as wide as its span")
        << report + QStringList{"--from", "2", "--to", "3", "--detail", "2:3"} << 0 << ""
        << ""
        << "a.png";
    QTest::newRow("a detail ending before it begins")
        << report + QStringList{"--detail", "3:2"} << 2 << ""
        << "its second time must be after its first"
        << "";
    QTest::newRow("an empty detail") << report + QStringList{"--detail", "3:3"} << 2 << ""
                                     << "its second time must be after its first"
                                     << "";
    QTest::newRow("a detail before 0") << report + QStringList{"--detail", "-0.5:1"} << 2 << ""
                                       << "Invalid value for --detail: -0.5:1"
                                       << "";
    QTest::newRow("a detail past 10 s") << report + QStringList{"--detail", "9:10.5"} << 2 << ""
                                        << "Invalid value for --detail: 9:10.5"
                                        << "";
    QTest::newRow("a detail narrower than 1 us")
        << report + QStringList{"--detail", "5:5.0000009"} << 2 << ""
        << "narrower than 0.000001 s"
        << "";
    QTest::newRow("a detail not a number") << report + QStringList{"--detail", "one:two"} << 2 << ""
                                           << "Invalid value for --detail: one:two"
                                           << "";
    QTest::newRow("a detail without its colon") << report + QStringList{"--detail", "5"} << 2 << ""
                                                << "Invalid value for --detail: 5"
                                                << "";
    // Splitting at the first colon alone would leave 2:3 for the second number, and taking the
    // first two parts would let this pass; the value must have exactly one colon.
    QTest::newRow("a detail of three times") << report + QStringList{"--detail", "1:2:3"} << 2 << ""
                                             << "Invalid value for --detail: 1:2:3"
                                             << "";
    QTest::newRow("a detail beyond its span")
        << report + QStringList{"--from", "2", "--to", "3", "--detail", "2.5:3.5"} << 2 << ""
        << "is not within the span shown, from 2 to 3 s"
        << "";
    QTest::newRow("a detail in the screen style")
        << QStringList{"--export", "a.svg", "--detail", "1:2"} << 2 << ""
        << "--detail is for --style report"
        << "";
    QTest::newRow("a detail of a CSV")
        << QStringList{"--export", "a.csv", "--detail", "1:2"} << 2 << ""
        << "--detail is for an image"
        << "";
    QTest::newRow("a detail of the sound") << QStringList{"--play", "--detail", "1:2"} << 2 << ""
                                           << "not the sound"
                                           << "";
    QTest::newRow("a detail in the window's screen style")
        << QStringList{"--detail", "1:2"} << 2 << ""
        << "--detail is for --style report"
        << "";
    // An export may combine --detail with a span, but the window may not, even with the right
    // style and a detail inside the span.
    QTest::newRow("a detail in the window with a span")
        << QStringList{"--style", "report", "--from", "1", "--detail", "1:2"} << 2 << ""
        << "without --from and --to"
        << "";
    // 50 mm is about 142 points a side. The size is well formed and below the upper limit, so only
    // a lower limit for pages refuses it.
    QTest::newRow("a page too small")
        << QStringList{"--export", "a.pdf", "--style", "report", "--size", "50x50mm"} << 2 << ""
        << "--size"
        << "";
}

void TestCommandLine::statusAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, written);

    // A new folder for each row, so a file left by an earlier row can neither satisfy nor break
    // the listing below.
    QTemporaryDir folder;
    const Run result = run(arguments, folder.path());
    QCOMPARE(result.status, status);
    QVERIFY2(out.isEmpty() || QString::fromLocal8Bit(result.out).startsWith(out),
             result.out.constData());
    QVERIFY2(err.isEmpty() || QString::fromLocal8Bit(result.err).contains(err),
             result.err.constData());
    // Success is silent: a row that expects status 0 and names no message fails on any warning, so
    // a row whose run is meant to say something has to give that text in err.
    if (status == 0 && err.isEmpty())
        QVERIFY2(result.err.isEmpty(), result.err.constData());
    if (status == 2) {
        // What was wrong on one line, then where to read on; not the whole help.
        QVERIFY(result.out.isEmpty());
        // Two lines, each ended by a newline, split into three parts, the last one empty. A
        // message that wraps onto a further line gives four parts, and one without its final
        // newline gives two, so the count catches both.
        const QStringList lines = QString::fromLocal8Bit(result.err).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith("wave-interference: "), qPrintable(lines[0]));
        QCOMPARE(lines[1], TryHelp);
        QCOMPARE(lines[2], QString());
    }
    // QDir::Files leaves out hidden files and folders. The listing is compared in full, which also
    // shows that a refused command line created nothing before it was refused.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (written.endsWith(".csv") || written == "a.txt")
        QVERIFY(QFile(folder.filePath(written)).open(QIODevice::ReadOnly));
}

void TestCommandLine::refusedPlotWritesNothing()
{
    // One folder serves all seven runs, as none of them may write to it; the listing after the
    // loop answers for them all together.
    QTemporaryDir folder;
    for (const QStringList &options :
         {QStringList{"--export", "a.png"}, QStringList{"--export", "a.svg"},
          QStringList{"--export", "a.csv"}, QStringList{"--export", "a.pdf"},
          QStringList{"--export", "a.wav"}, QStringList{"--export", "b.png", "--style", "report"},
          QStringList{"--export", "b.pdf", "--style", "report"}}) {
        // 1e999 is a well-formed number but beyond the largest double, about 1.8e308. It has to be
        // caught for each format before the file is opened, or an empty or partial file would be
        // left. It is status 1, and the message quotes the number as typed.
        const Run result = run(QStringList{"--amplitude1", "1e999"} + options, folder.path());
        QCOMPARE(result.status, 1);
        // The whole of standard error is compared, so there is no program name in front and no
        // pointer to --help after it, unlike for the usage errors of statusAndOutput.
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
    QTest::newRow("wav") << "wav";
}

// Exports the same settings twice, once to a file and once to standard output, and expects the
// same bytes. This holds only while an exporter writes nothing that differs between two runs, such
// as the file's name or the time of writing.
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
    // Without this check, two empty results would count as equal.
    QVERIFY(!toOutput.out.isEmpty());
    QVERIFY(toOutput.out == file.readAll());
    // The listing has just the file of the first run, so "-" was not taken as the name of a file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"file." + format});
}

// gzip's rule: binary data is not written to a terminal, text is.
void TestCommandLine::terminalGetsNoImage_data()
{
    // terminalGetsNoImage reads the path from the second argument and, for refused rows, the
    // format from the last, so a new row has to keep to that order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sameAs"); // the file whose bytes the terminal shows, if any

    QTest::newRow("PNG refused") << QStringList{"--export", "-", "--format", "png"} << 1 << "";
    QTest::newRow("WAV refused") << QStringList{"--export", "-", "--format", "wav"} << 1 << "";
    QTest::newRow("PDF refused") << QStringList{"--export", "-", "--format", "pdf"} << 1 << "";
    QTest::newRow("SVG written") << QStringList{"--export", "-", "--format", "svg"} << 0
                                 << "file.svg";
    QTest::newRow("CSV written") << QStringList{"--export", "-", "--format", "csv"} << 0
                                 << "file.csv";
    // The file as opened decides, not its name.
    QTest::newRow("PNG to /dev/stdout refused")
        << QStringList{"--export", "/dev/stdout", "--format", "png"} << 1 << "";
    // /dev/tty opens the controlling terminal of the process, which is why runOnTerminal makes the
    // pseudo-terminal the controlling one and does not just put it on standard output.
    QTest::newRow("WAV to /dev/tty refused")
        << QStringList{"--export", "/dev/tty", "--format", "wav"} << 1 << "";
    QTest::newRow("SVG to /dev/tty written")
        << QStringList{"--export", "/dev/tty", "--format", "svg"} << 0 << "file.svg";
    QTest::newRow("PNG to a file, the terminal aside")
        << QStringList{"--export", "file.png"} << 0 << "";
}

void TestCommandLine::terminalGetsNoImage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, sameAs);

    QTemporaryDir folder;
    QByteArray shown;
    const Run result = runOnTerminal(arguments, folder.path(), &shown);
    QCOMPARE(result.status, status);
    if (status == 1) {
        // Builds the expected message from the row: the last argument png becomes PNG, and the
        // path is named as typed, except that "-" is called standard output. So /dev/stdout gives
        // "/dev/stdout: a PNG is not written to a terminal; ...".
        const QByteArray format = arguments.constLast().toUpper().toLatin1();
        const QByteArray name =
            arguments[1] == "-" ? QByteArray("standard output") : arguments[1].toLocal8Bit();
        QCOMPARE(result.err,
                 name + ": a " + format +
                     " is not written to a terminal; redirect it to a file or a pipe\n");
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    } else {
        QVERIFY2(result.err.isEmpty(), result.err.constData());
    }
    // No file to compare with means that the terminal must have stayed empty: for a refusal, and
    // for the row that exports to file.png while standard output is a terminal.
    if (sameAs.isEmpty()) {
        QCOMPARE(shown, QByteArray());
        return;
    }
    // The reference is made only now, after the checks of the run on the terminal. Its extension
    // picks the same format, and the bytes shown must match it to the last one.
    QCOMPARE(run({"--export", sameAs}, folder.path()).status, 0);
    QFile file(folder.filePath(sameAs));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(shown == file.readAll());
}

// Nothing is said of a file before it is whole: where it cannot be written,
// the one line that says so, and nothing left behind.
void TestCommandLine::failedWriteIsToldAlone_data()
{
    QTest::addColumn<QStringList>("arguments"); // the path last but for --format

    QTest::newRow("a sound into a missing folder") << QStringList{"--export", "missing/x.wav"};
    // failedWriteIsToldAlone makes a folder of this name first, so the extension passes as a sound
    // and the failure comes from opening the path.
    QTest::newRow("a sound onto a folder") << QStringList{"--export", "folder.wav"};
    // sysfs makes no files, even for root, as a read-only folder does not.
    QTest::newRow("a sound into a folder nothing is written to")
        << QStringList{"--export", "/sys/x.wav"};
    // /dev/full opens without trouble and fails each write with "no space left", so the error
    // appears only after the file is open, or even not before buffered data is flushed.
    QTest::newRow("a sound onto a full device")
        << QStringList{"--export", "/dev/full", "--format", "wav"};
    // 21 Hz is fast enough for the warning that warnsOfWavesTooFastForTheSamples expects. Here the
    // file fails, so that warning must not be printed: it would be a second line.
    QTest::newRow("a fast wave's PNG onto a full device")
        << QStringList{"--frequency1", "21", "--export", "/dev/full", "--format", "png"};
    QTest::newRow("a fast wave's CSV into a missing folder")
        << QStringList{"--frequency1", "21", "--export", "missing/x.csv"};
}

void TestCommandLine::failedWriteIsToldAlone()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder.wav"));
    // Looked up by name because some rows put other options before --export.
    const QString path = arguments[arguments.indexOf("--export") + 1];
    const Run result = run(arguments, folder.path());
    QCOMPARE(result.status, 1);
    QVERIFY(result.out.isEmpty());
    // One newline in the whole text means that the failure is the only thing told, without a
    // warning, a note on the sound or a pointer to the help.
    QVERIFY2(result.err.startsWith(path.toLocal8Bit() + ": ") && result.err.count('\n') == 1,
             result.err.constData());
    // AllEntries takes in folders as well, so this also fails if the program creates the folder
    // "missing" to be able to write into it. Hidden entries are not listed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"folder.wav"});
    QVERIFY(QDir(folder.filePath("folder.wav")).isEmpty());
}

// QCommandLineParser wraps descriptions at spaces, so a parenthesis opened
// at the end of a line would cut "(-" off from what it stands for.
void TestCommandLine::helpKeepsEachParenthesisOnALine()
{
    QTemporaryDir folder;
    const Run result = run({"--help"}, folder.path());
    QCOMPARE(result.status, 0);
    const QStringList lines = QString::fromLocal8Bit(result.out).split('\n');
    // Guards the loop: with hardly any output there would be no line to fail on, and the test
    // would pass without having looked at the help.
    QVERIFY(lines.size() > 10);
    for (const QString &line : lines) {
        QVERIFY2(!line.endsWith("(-") && !line.endsWith('('), qPrintable(line));
        QVERIFY2(!line.trimmed().startsWith("for standard output"), qPrintable(line));
    }
    // The phrase has to stand unbroken somewhere. The checks in the loop alone would also pass if
    // the help no longer mentioned standard output.
    QVERIFY(result.out.contains("(or standard output for -)"));
}

void TestCommandLine::warnsOfWavesTooFastForTheSamples_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("waves"); // as each line names them

    QTest::newRow("the defaults") << QStringList{} << QStringList{};
    QTest::newRow("9.99 Hz") << QStringList{"--frequency1", "9.99"} << QStringList{};
    // The limit is half the 20 samples a second: at 10 Hz a wave gets two samples a cycle, too few
    // to show its height reliably. 10 itself warns and 9.99 does not.
    QTest::newRow("10 Hz") << QStringList{"--frequency1", "10"} << QStringList{"Wave 1 (10 Hz)"};
    QTest::newRow("21 Hz, wave 2 off")
        << QStringList{"--frequency1", "21", "--wave2", "off"} << QStringList{"Wave 1 (21 Hz)"};
    // A wave that is off is not drawn, so its frequency gives no warning, however high.
    QTest::newRow("wave 2 at 10 Hz, off")
        << QStringList{"--frequency2", "10", "--wave2", "off"} << QStringList{};
    QTest::newRow("440 and 442 Hz, into a CSV")
        << QStringList{"--frequency1", "440", "--frequency2", "442", "--format", "csv"}
        << QStringList{"Wave 1 (440 Hz)", "Wave 2 (442 Hz)"};
    QTest::newRow("440 Hz alone, into an SVG")
        << QStringList{"--frequency1", "440", "--wave2", "off", "--format", "svg"}
        << QStringList{"Wave 1 (440 Hz)"};
    // The frequency is shown as the program read it, not as typed: 1e200 comes back as 1E+200.
    QTest::newRow("1e200 Hz, as read") << QStringList{"--frequency1", "1e200", "--wave2", "off"}
                                       << QStringList{"Wave 1 (1E+200 Hz)"};
    // The same two frequencies that give two warnings in the CSV row give none here, since the
    // true curve does not go through the samples.
    QTest::newRow("drawn as the true curve")
        << QStringList{"--frequency1", "440", "--frequency2", "442", "--true-curve"}
        << QStringList{};
}

// A line on standard error for each wave plotted at 10 Hz or more, and the
// file written all the same, with status 0.
void TestCommandLine::warnsOfWavesTooFastForTheSamples()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, waves);
    QTemporaryDir folder;
    // The format is the extension's, unless --format names it.
    const Run result = run(arguments + QStringList{"--export", "a.png"}, folder.path());
    QCOMPARE(result.status, 0);
    QVERIFY(QFileInfo(folder.filePath("a.png")).size() > 0);
    // Stays empty for a row without waves, so the comparison at the end then demands an empty
    // standard error. With two waves the lines must come in the order of the row, wave 1 first.
    QString expected;
    for (const QString &wave : waves)
        expected += wave + " is faster than the 20 samples a second can show; --true-curve "
                           "shows it as it is.\n";
    QCOMPARE(QString::fromUtf8(result.err), expected);
}

// The window is a module beside the program; a program copied away from it
// still exports, and says why it cannot open the window.
void TestCommandLine::windowWithoutItsModuleSaysWhy()
{
    QTemporaryDir folder;
    // Only the program itself is copied, so nothing lies beside it in the new folder. QFile::copy
    // keeps the permissions, which leaves the copy executable.
    const QString alone = folder.filePath("wave-interference");
    QVERIFY(QFile::copy(Program, alone));
    QProcess process;
    prepare(process, folder.path());
    // The offscreen platform needs no display. Without it the run could end with status 1 on the
    // missing display, as in noDisplayIsOneLine, and not get as far as the module.
    process.start(alone, {"-platform", "offscreen"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(process.readAllStandardError().startsWith(
                 "wave-interference: the window cannot be opened: "),
             "no reason given");

    // The same QProcess is started again, which is allowed once the first run has finished, and it
    // keeps the settings made by prepare().
    process.start(alone, {"--export", "alone.csv"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::exists(folder.filePath("alone.csv")));
}

// Without a display the window cannot open: one line that says so, where
// Qt would abort.
void TestCommandLine::noDisplayIsOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // DISPLAY, where set
    QTest::addColumn<QByteArray>("err");  // how the line starts

    const QByteArray none = "wave-interference: cannot open the window: there is no display; "
                            "--export needs none\n";
    // Stops at the opening parenthesis, as what follows is not pinned here. noDisplayIsOneLine
    // checks the end of the line separately.
    const QByteArray silent = "wave-interference: cannot open the window: no display answers (";
    QTest::newRow("the window") << QStringList{} << "" << none;
    QTest::newRow("the window in the report style")
        << QStringList{"--style", "report"} << "" << none;
    QTest::newRow("X11 asked for") << QStringList{"-platform", "xcb", "--plot"} << "" << none;
    // Here DISPLAY is set, so a look at the variable alone would not do: the program has to find
    // out that nothing answers before Qt tries to connect.
    QTest::newRow("a display named that is not there") << QStringList{} << ":4711" << silent;
}

void TestCommandLine::noDisplayIsOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QByteArray, err);
    QTemporaryDir folder;
    QProcessEnvironment environment;
    // DISPLAY is put in only where the row names one; an empty value would be a variable that is
    // set, which is not the same as none.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    const Run result = runProgram(Program, arguments, {folder.path(), environment, 30000});
    QCOMPARE(result.status, 1);
    // The start, the end and a single newline together pin a one-line message while leaving open
    // the reason that stands between the parentheses.
    QVERIFY2(result.err.startsWith(err) && result.err.count('\n') == 1 &&
                 result.err.endsWith("; --export needs none\n"),
             result.err.constData());
}

using Variables = QMap<QByteArray, QByteArray>;

void TestCommandLine::displayReachable_data()
{
    QTest::addColumn<QStringList>("qt"); // Qt's arguments after the program's name
    // Variables is an alias so that QFETCH, a macro, can take the type: the comma in
    // QMap<QByteArray, QByteArray> would split it into two macro arguments.
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("nothing") << QStringList{} << Variables{} << false;
    // No server is started for these rows. A display that is merely named, like :0 or wayland-1,
    // is expected to count as reachable, so the answer comes from the arguments and variables
    // alone.
    QTest::newRow("X11 by DISPLAY") << QStringList{} << Variables{{"DISPLAY", ":0"}} << true;
    QTest::newRow("Wayland by WAYLAND_DISPLAY")
        << QStringList{} << Variables{{"WAYLAND_DISPLAY", "wayland-1"}} << true;
    // What follows the colon are options for the platform plugin; the name before it is what
    // decides.
    QTest::newRow("offscreen by the environment")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "offscreen:configfile=x.json"}} << true;
    QTest::newRow("offscreen by -platform")
        << QStringList{"-platform", "offscreen"} << Variables{} << true;
    // The argument wins over the variable: xcb is asked for and has no DISPLAY, so the offscreen
    // in the environment does not help.
    QTest::newRow("-platform before the environment")
        << QStringList{"-platform", "xcb"} << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << false;
    QTest::newRow("X11 with only Wayland's display")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}
        << false;
    QTest::newRow("X11 by -display")
        << QStringList{"-platform", "xcb", "-display", ":1"} << Variables{} << true;
    // QT_QPA_PLATFORM may list several platforms separated by semicolons. One of them with a
    // display is enough, and here it is the second.
    QTest::newRow("Wayland, then X11 with its display")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}
        << true;
    // Without WAYLAND_DISPLAY a socket in XDG_RUNTIME_DIR could still make Wayland reachable, so
    // the folder named is one that does not exist.
    QTest::newRow("Wayland without a socket")
        << QStringList{"-platform", "wayland"} << Variables{{"XDG_RUNTIME_DIR", "/nonexistent"}}
        << false;
}

void TestCommandLine::displayReachable()
{
    QFETCH(QStringList, qt);
    QFETCH(Variables, environment);
    QFETCH(bool, reachable);
    // Stands in for the real environment, so the display of the machine running the tests has no
    // influence. A variable the row does not name comes back as an empty QByteArray.
    const auto lookup = [&](const char *name) {
        return environment.value(name);
    };
    // The program's name goes first, as in argv, because the rows list only what comes after it.
    QCOMPARE(DisplayCheck::reachable(QStringList{"wave-interference"} + qt, lookup), reachable);
}

// QApplication gets Qt's options and Qt's -style=NAME, never the
// program's --style, which it would take for a widget style.
void TestCommandLine::qtGetsItsOwnArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("qt");

    QTest::newRow("none") << QStringList{"--frequency1", "2", "--plot"} << QStringList{};
    // -style with its value as a separate argument is the program's option as well, so neither
    // spelling reaches Qt. Only the form with the equals sign, in the next row, is Qt's.
    QTest::newRow("the program's style")
        << QStringList{"--style", "report", "-style", "screen"} << QStringList{};
    QTest::newRow("Qt's widget style")
        << QStringList{"-style=fusion", "--style", "report"} << QStringList{"-style=fusion"};
    // The expected list is not in the order typed, and the forms change: two dashes become one,
    // and --display=:1 becomes -display and :1. The comparison is exact, so a change to the order
    // in which CommandLine collects the options shows up here.
    QTest::newRow("Qt's options, in its own forms")
        << QStringList{"--platform", "offscreen", "-reverse", "-qmljsdebugger=port:1234",
                       "--display=:1"}
        << QStringList{"-platform", "offscreen", "-display", ":1", "-qmljsdebugger=port:1234",
                       "-reverse"};
}

void TestCommandLine::qtGetsItsOwnArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, qt);
    CommandLine commandLine;
    // parse() is called in this process, without starting the program, so nothing is drawn or
    // written; the result is read from options().
    QCOMPARE(commandLine.parse(QStringList{"wave-interference"} + arguments),
             CommandLine::Result::Run);
    QCOMPARE(commandLine.options().qtArguments, QStringList{"wave-interference"} + qt);
}

namespace {

// Returns the full path of the file written, or an empty string if it cannot be opened or written
// whole, which the callers check. The QFile closes as it goes out of scope, so the bytes are on
// disk when the caller uses the path.
QString saved(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// A setup that differs from the default in several fields of different kinds, so that one lost on
// the way through the file makes the comparison fail. Both the table and the test of
// setupFileIsTheBase call it and rely on getting equal values.
Setup beatsInTheReport()
{
    Setup s;
    s.description = QStringLiteral("Beats, read off between the markers.");
    s.texts[2] = QStringLiteral("1.1");
    s.texts[4] = QStringLiteral("0");
    s.style = SetupStyle::Report;
    s.envelope = true;
    s.markerA = 0.5;
    s.markerB = 10.5;
    return s;
}

} // namespace

void TestCommandLine::setupFileIsTheBase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Setup>("setup");

    const Setup beats = beatsInTheReport();
    QTest::newRow("the file alone") << "beats.wave" << QStringList{"--export", "a.png"} << beats;
    QTest::newRow("a figure in place of the file")
        << "beats.png" << QStringList{"--export", "a.pdf"} << beats;
    QTest::newRow("the file opens the window as it gives it")
        << "beats.wave" << QStringList{} << beats;
    // Starts from the file's setup and changes only what the options name: --phase 0.7 is
    // texts[4], --wave2 off is waves[1]. The envelope, the markers and the description must come
    // through untouched.
    Setup overridden = beats;
    overridden.texts[4] = QStringLiteral("0.7");
    overridden.waves[1] = false;
    overridden.style = SetupStyle::Screen;
    overridden.trueCurve = true;
    QTest::newRow("options before and after it override it")
        << "beats.wave" << QStringList{"--phase", "0.7",     "--export", "a.svg",       "--wave2",
                                       "off",     "--style", "screen",   "--true-curve"}
        << overridden;
    // The file asks for the report style, which a CSV does not have. Where --style report on the
    // command line is an error for a CSV, the style from the file gives way without one.
    Setup data = beats;
    data.style = SetupStyle::Screen;
    QTest::newRow("its report style is for images, not the data")
        << "beats.wave" << QStringList{"--export", "a.csv"} << data;
    Setup given;
    // Texts are kept as typed: "2Hz" stays "2Hz" in the setup and is not rewritten as a number.
    given.texts[0] = QStringLiteral("2Hz");
    given.waves[0] = false;
    QTest::newRow("with no file, what the options give")
        << QString() << QStringList{"--frequency1", "2Hz", "--wave1", "off", "--export", "a.wav"}
        << given;
}

void TestCommandLine::setupFileIsTheBase()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(Setup, setup);
    QTemporaryDir dir;
    const Setup beats = beatsInTheReport();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // The image is only something to put the setup into; its pixels are not looked at.
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(&png, "png"));
    // The files are made by the program's own writers, so the test covers the way out and back:
    // what write() or pngWithSetup() puts down, parse() has to read as an equal Setup.
    QVERIFY(!saved(dir, "beats.wave", SetupFile::write(beats)).isEmpty());
    QVERIFY(!saved(dir, "beats.png", FigureMetadata::pngWithSetup(png.data(), beats)).isEmpty());

    CommandLine commandLine;
    QStringList all{"wave-interference"};
    if (!file.isEmpty())
        all << dir.filePath(file);
    QCOMPARE(commandLine.parse(all + arguments), CommandLine::Result::Run);
    // options.texts may have no value for a field, which then stands for the default. The loop
    // below therefore fills such gaps from a default Setup before it compares.
    const Options &options = commandLine.options();
    QCOMPARE(options.setup, setup);
    // The plot and the window read the same values as the export carries.
    for (std::size_t i = 0; i < setup.texts.size(); ++i)
        QCOMPARE(options.texts[i].value_or(Setup{}.texts[i]), setup.texts[i]);
    QCOMPARE(options.layers, SetupPicture::layersOf(setup));
    QCOMPARE(options.style, SetupPicture::styleOf(setup));
    // A setup file asks for the plot by itself, even next to --export; none of these rows gives
    // --plot.
    QCOMPARE(options.plot, !file.isEmpty());
}

void TestCommandLine::setupFileGivesTheSpan_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");

    QTest::newRow("the file's span") << QStringList{"--export", "a.png"} << 2.0 << 4.0;
    QTest::newRow("--to after the file moves its end")
        << QStringList{"--export", "a.svg", "--to", "3"} << 2.0 << 3.0;
    QTest::newRow("--from and --to replace it")
        << QStringList{"--from", "0", "--to", "10", "--export", "a.csv"} << 0.0 << 10.0;
    // The two zeros mark a row that must be refused: the file's span begins at 2, so an end at 1
    // comes before it, though neither value is wrong by itself.
    QTest::newRow("--to before the file's start") << QStringList{"--to", "1"} << 0.0 << 0.0;
}

void TestCommandLine::setupFileGivesTheSpan()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, from);
    QFETCH(double, to);
    QTemporaryDir dir;
    Setup zoomed;
    zoomed.from = 2;
    zoomed.to = 4;
    const QString file = saved(dir, "zoomed.wave", SetupFile::write(zoomed));
    QVERIFY(!file.isEmpty());

    CommandLine commandLine;
    const CommandLine::Result result =
        commandLine.parse(QStringList{"wave-interference", file} + arguments);
    // 0 can serve as the mark because no valid span ends there. The message names both ends, the 2
    // from the file and the 1 from the option, so the user can see where the span came from.
    if (to == 0.0) {
        QCOMPARE(result, CommandLine::Result::Error);
        QCOMPARE(commandLine.errorText(), QStringLiteral("The span from 2 to 1 s ends before it "
                                                         "begins: --to must be after --from"));
        return;
    }
    QCOMPARE(result, CommandLine::Result::Run);
    QCOMPARE(commandLine.options().span, TimeSpan::between(from, to));
    // What is exported carries the span it shows.
    QCOMPARE(commandLine.options().setup.from, from);
    QCOMPARE(commandLine.options().setup.to, to);
}

void TestCommandLine::setupFileGivesItsDetail_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TimeSpan>("span");
    QTest::addColumn<std::optional<TimeSpan>>("detail");

    // A default TimeSpan is the whole span, from which the detail of 2 to 4 s is cut in the
    // exported figure.
    const TimeSpan whole;
    const TimeSpan shown = TimeSpan::between(2, 4);
    QTest::newRow("exported: the whole, the span below")
        << QStringList{"--export", "a.png"} << whole << std::optional(shown);
    // The same file gives a different span in the window: 2 to 4 s is shown at the top as well,
    // with the detail switched on, not the whole with its detail below.
    QTest::newRow("in the window: the span shown, the detail on")
        << QStringList{} << shown << std::optional(shown);
    QTest::newRow("the screen style has none")
        << QStringList{"--style", "screen", "--export", "a.png"} << shown
        << std::optional<TimeSpan>();
    // Only --from is given, so the end stays the file's 4 and the span is 3 to 4 s. A span chosen
    // by the user drops the file's detail.
    QTest::newRow("--from after the file is a span of the user's")
        << QStringList{"--from", "3", "--export", "a.png"} << TimeSpan::between(3, 4)
        << std::optional<TimeSpan>();
    // Here the file's 2 to 4 s becomes the main span and the option's 2.5 to 3 s the detail, which
    // is within it.
    QTest::newRow("--detail after the file replaces it")
        << QStringList{"--detail", "2.5:3", "--export", "a.pdf"} << shown
        << std::optional(TimeSpan::between(2.5, 3));
}

// A figure saved with View ▸ Report ▸ Detail of the Span Shown exports and
// opens as the window showed it.
void TestCommandLine::setupFileGivesItsDetail()
{
    QFETCH(QStringList, arguments);
    QFETCH(TimeSpan, span);
    QFETCH(std::optional<TimeSpan>, detail);
    QTemporaryDir dir;
    Setup report;
    report.style = SetupStyle::Report;
    report.from = 2;
    report.to = 4;
    report.detail = true;
    const QString file = saved(dir, "detail.wave", SetupFile::write(report));
    QVERIFY(!file.isEmpty());

    CommandLine commandLine;
    QCOMPARE(commandLine.parse(QStringList{"wave-interference", file} + arguments),
             CommandLine::Result::Run);
    QCOMPARE(commandLine.options().span, span);
    QCOMPARE(commandLine.options().detail, detail);
    // What is written carries the detail as the window keeps one.
    const Setup &carried = commandLine.options().setup;
    // A Setup has one pair of times and a flag. With a detail, that pair is the detail's, not the
    // main span's: for --detail 2.5:3 the setup carries 2.5 and 3 while options().span is 2 to 4.
    // Without a detail the pair is not checked here.
    QCOMPARE(carried.detail, detail.has_value());
    if (detail) {
        QCOMPARE(carried.from, detail->start());
        QCOMPARE(carried.to, detail->end());
    }
}

void TestCommandLine::refusedSetupWritesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    // The text ends in "end" and a newline, four bytes, so left(size - 4) takes away just the
    // closing line and leaves the rest whole.
    const QByteArray whole = SetupFile::write(beatsInTheReport());
    QTest::newRow("cut short") << whole.left(whole.size() - 4) << 1
                               << "lab3.wave was cut short: its closing line \"end\" is missing.";
    // The length is given because the data has zero bytes, at the first of which a QByteArray made
    // from a plain literal would end. The literal is split after \x7f because E is a hex digit and
    // would be read as part of the escape.
    QTest::newRow("binary junk") << QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0",
                                               10)
                                 << 1
                                 << "lab3.wave is not a setup: it holds binary data, not text.";
    // The file is called lab3.wave but begins like a PDF, so it is recognized by its content and
    // gets the message for a figure, not the one for binary data.
    QTest::newRow("a figure without a setup")
        << QByteArray("%PDF-1.4\n%%EOF\n") << 1 << "lab3.wave holds no setup of this program.";
    QTest::newRow("keys repeated")
        << QByteArray("wave-interference setup 1\nphase = 1\nphase = 2\nend\n") << 1
        << "lab3.wave: line 3: phase is given twice.";
    // The only row with status 0: a higher version number is a note, not a refusal, and the file
    // is exported.
    QTest::newRow("a later version, read as far as it goes")
        << QByteArray("wave-interference setup 7\nphase = 0.25\nend\n") << 0
        << "lab3.wave is a setup of a later version (7); what this version knows of it is read.";
}

void TestCommandLine::refusedSetupWritesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QVERIFY(!saved(folder, "lab3.wave", bytes).isEmpty());
    // The three formats share one folder, and each looks for a file name of its own, so one run's
    // file cannot pass for another's.
    for (const char *format : {"png", "pdf", "wav"}) {
        const Run result =
            run({"lab3.wave", "--export", QStringLiteral("fig.%1").arg(QLatin1String(format))},
                folder.path());
        QCOMPARE(result.status, status);
        // Refused, one line and nothing else; read, the note comes first.
        const QString told = QString::fromLocal8Bit(result.err);
        // For a refusal the whole text is compared. For the row that is read, only its first line
        // is, since a sound may add its own note on the pitch after it; section() drops the
        // newline, so it is put back.
        QCOMPARE(status == 0 ? told.section('\n', 0, 0) + '\n' : told,
                 "wave-interference: " + err + '\n');
        QCOMPARE(
            QFileInfo::exists(folder.filePath(QStringLiteral("fig.%1").arg(QLatin1String(format)))),
            status == 0);
    }
}

// The class with Q_OBJECT is declared in this .cpp, so the output of moc has to be included after
// it, or its slots would have no definitions to link and run.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
