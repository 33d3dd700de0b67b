/*
 * Runs a private pulseaudio process in a temporary folder and, when it has a sink, a cat process
 * that copies the sink's pipe into a file. start() writes the server's script, launches it, polls
 * answers() until pactl gets through and then hands over to startRecording(); recorded() reads the
 * file that cat keeps filling. Socket, pipe and recording are all named from the one folder, so
 * the server, its recorder and a client given clientEnvironment() meet at the same paths. stop(),
 * which the destructor calls, ends the recorder before the server.
 */
#include "soundserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Bounds two separate waits in start(), for the first answer and then for the first recorded
// bytes. The messages spell it out as 10 s, so they change with it.
constexpr int AnswerMilliseconds = 10000;

// The server and its recorder die with the test, however it ends.
void diesWithTheTest(QProcess &process)
{
    // Runs in the child between fork and exec, and the setting outlasts the exec. On Linux the
    // parent is the thread that started the child, so its end counts too.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

SoundServer::SoundServer(Output output) : m_output(output) {}

SoundServer::~SoundServer()
{
    stop();
}

QString SoundServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QProcessEnvironment SoundServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited PULSE_SINK would name a sink other than the script's default.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "PULSE_SINK"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"),
                       m_dir.filePath(QStringLiteral("runtime/pulse")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    // No session bus: neither side looks for one, or for a desktop's server.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return environment;
}

QString SoundServer::start()
{
    const QString program = tool("pulseaudio");
    if (program.isEmpty())
        return QStringLiteral("pulseaudio is not installed");
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    for (const char *folder : {"home", "runtime", "runtime/pulse", "config", "state"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    // XDG_RUNTIME_DIR must be open to its owner alone.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile script(m_dir.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return script.errorString();
    // The sink is loaded before the socket, so a server that answers has already made the pipe
    // that cat opens.
    if (m_output == Output::Sink)
        script.write("load-module module-pipe-sink sink_name=waves rate=48000 format=s16le "
                     "channels=1 use_system_clock_for_timing=yes file=" +
                     QFile::encodeName(m_dir.filePath(QStringLiteral("sink.fifo"))) +
                     "\nset-default-sink waves\n");
    script.write("load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                 QFile::encodeName(m_dir.filePath(QStringLiteral("native"))) + '\n');
    // Closed before the launch, so that buffered text is on disk when the server reads it.
    script.close();

    QProcessEnvironment environment = clientEnvironment();
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    m_server = std::make_unique<QProcess>();
    diesWithTheTest(*m_server);
    m_server->setProcessEnvironment(environment);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    // -n skips the default script, so only the -F script loads modules. Not daemonizing keeps the
    // server this QProcess's child, whose process id freeze() and stop() signal.
    m_server->start(program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                              "--realtime=no", "--high-priority=no", "--log-target=stderr",
                              "--log-level=error", "-F", script.fileName()});
    if (!m_server->waitForStarted())
        return QStringLiteral("pulseaudio did not start: ") + m_server->errorString();
    const QDeadlineTimer deadline(AnswerMilliseconds);
    // The process runs before its socket takes connections, so pactl is asked again every 50 ms.
    while (!answers()) {
        if (m_server->state() != QProcess::Running)
            return QStringLiteral("pulseaudio ended at once: ") +
                   QString::fromLocal8Bit(m_server->readAll());
        if (deadline.hasExpired())
            return QStringLiteral("pulseaudio did not answer within 10 s");
        QThread::msleep(50);
    }
    return m_output == Output::Sink ? startRecording() : QString();
}

bool SoundServer::answers()
{
    QProcess info;
    info.setProcessEnvironment(clientEnvironment());
    info.start(tool("pactl"), {"info"});
    // A timeout, a crash and a failing status all count as no answer.
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
           info.exitCode() == 0;
}

bool SoundServer::isRunning() const
{
    return m_server && m_server->state() == QProcess::Running;
}

void SoundServer::kill()
{
    if (isRunning()) {
        m_server->kill();
        // The wait reaps the process and updates its state, on which isRunning() relies.
        m_server->waitForFinished(5000);
    }
}

void SoundServer::freeze()
{
    if (isRunning())
        ::kill(pid_t(m_server->processId()), SIGSTOP);
}

void SoundServer::finish(std::unique_ptr<QProcess> &process)
{
    // Null before start() and after a first stop(), so stop() can be called at any time.
    if (!process)
        return;
    if (process->state() == QProcess::Running) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

void SoundServer::stop()
{
    finish(m_recorder);
    // A frozen server cannot act on SIGTERM, and finish() would wait out its 5 s before killing
    // it. A running one is not disturbed by SIGCONT.
    if (isRunning())
        ::kill(pid_t(m_server->processId()), SIGCONT);
    finish(m_server);
}

QString SoundServer::startRecording()
{
    const QString recorded = m_dir.filePath(QStringLiteral("recorded.raw"));
    m_recorder = std::make_unique<QProcess>();
    diesWithTheTest(*m_recorder);
    m_recorder->setStandardOutputFile(recorded);
    m_recorder->start(QStringLiteral("cat"), {m_dir.filePath(QStringLiteral("sink.fifo"))});
    if (!m_recorder->waitForStarted())
        return QStringLiteral("cat did not start");
    // Not before the sink's silence arrives: from then on all it plays is
    // recorded.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    // A new QFileInfo each round, since a kept one caches the size.
    while (QFileInfo(recorded).size() == 0) {
        if (deadline.hasExpired())
            return QStringLiteral("the sink wrote nothing within 10 s");
        QThread::msleep(20);
    }
    return {};
}

QByteArray SoundServer::recorded()
{
    // The last of it is on its way.
    QThread::msleep(300);
    // Read from the beginning on each call, while cat goes on writing; without a recording the
    // result is empty.
    QFile recorded(m_dir.filePath(QStringLiteral("recorded.raw")));
    return recorded.open(QIODevice::ReadOnly) ? recorded.readAll() : QByteArray();
}
