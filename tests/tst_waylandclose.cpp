// The installed program's window under a Weston of the test's own (run
// through tests/weston-run.sh with the close-request module): the compositor
// knows it by the desktop entry's name, and its asking the window to close
// ends the program with status 0.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One attempt: a program that hangs after its window closed fails. (Qt 6.4's
// Wayland teardown can hang so; the program leaves without it.)
constexpr int Attempts = 1;

QString westonLog()
{
    QFile file(qEnvironmentVariable("WAVE_WESTON_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList captures(const QString &log, const QString &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : QRegularExpression(pattern).globalMatch(log))
        found << match.captured(1);
    return found;
}

} // namespace

class TestWaylandClose : public QObject
{
    Q_OBJECT

private slots:
    void closeRequestEndsTheProgramWithZero();
};

void TestWaylandClose::closeRequestEndsTheProgramWithZero()
{
    const QString program = qEnvironmentVariable("WAVE_PROGRAM");
    QVERIFY2(QFile::exists(program), "WAVE_PROGRAM names the program to run");
    QVERIFY2(QFile::exists(qEnvironmentVariable("WAVE_WESTON_LOG")),
             "run this test through tests/weston-run.sh --module <close-request module>");

    QProcess window;
    QString log;
    bool ended = false;
    for (int attempt = 1; attempt <= Attempts && !ended; ++attempt) {
        const qsizetype before = westonLog().size();
        window.setProcessChannelMode(QProcess::ForwardedChannels);
        window.start(program, {});
        QVERIFY(window.waitForStarted());
        ended = window.waitForFinished(30'000);
        if (!ended) {
            window.kill();
            window.waitForFinished();
        }
        log = westonLog().mid(before);
        const bool windowGone =
            log.contains(QRegularExpression(R"(\] client \S+ rq xdg_toplevel@\d+\.destroy\(\))"));
        if (!ended && !windowGone)
            break;
        if (!ended)
            qWarning("attempt %d: the window closed but the program did not end", attempt);
    }

    // What the program told the compositor, from the compositor's protocol
    // log, and what the compositor held when it asked the window to close.
    const QStringList appIds = captures(
        log, QStringLiteral("\\] client \\S+ rq xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QCOMPARE(appIds, QStringList{WAVE_APP_ID});
    const QStringList asked = captures(
        log, QStringLiteral("wave-close-request: asking (app id \"[^\"]*\" title \"[^\"]*\")"));
    QCOMPARE(asked, QStringList{QStringLiteral("app id \"" WAVE_APP_ID
                                               "\" title \"Simulating Wave interference\"")});
    QVERIFY2(log.contains(QRegularExpression(R"(\] client \S+ ev xdg_toplevel@\d+\.close\(\))")),
             "the compositor sent no close event");

    QVERIFY2(ended, "the program was still running after the close request");
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWaylandClose)
#include "tst_waylandclose.moc"
