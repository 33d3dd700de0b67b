/*
 * Writes configuration files into a temporary folder, starts the chosen server's processes on them
 * and asks over the clients' socket, with pactl, until one answers. start() does this in order:
 * tools, folders, server, then the recorder, a cat that copies the sink's pipe into a file
 * recorded() reads. The processes find each other through paths under m_dir and the environment
 * clientEnvironment() builds, so the file names used here have to agree between methods. Most
 * failures travel up as a message, with an empty string for success. stop() takes the processes
 * down again, and the folder stays until the object goes.
 */
#include "soundserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <array>
#include <csignal>
#include <span>
#include <sys/prctl.h>

namespace {

// How long a server of the test's own has to come up and answer: on a
// loaded machine (the sanitizer's tests beside the fuzzers on two cores)
// WirePlumber has taken over 10 s to take up the sink.
constexpr int AnswerMilliseconds = 30000;

// The server and its recorder die with the test, however it ends.
void diesWithTheTest(QProcess &process)
{
    // Runs in the child between fork and exec, so it has to be set before start(). Linux sends the
    // signal when the thread that forked the child ends, not just the whole process: start the
    // server from a thread that outlives it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Each with the package that brings it, so that a message says what to
// install.
struct Tool
{
    const char *program;
    const char *package;
};
// pactl is in both lists because answers() asks with it whichever server runs.
constexpr std::array<Tool, 2> PulseAudioTools{
    {{"pulseaudio", "pulseaudio"}, {"pactl", "pulseaudio-utils"}}};
constexpr std::array<Tool, 3> PipeWireTools{
    {{"pipewire", "pipewire-bin"}, {"wireplumber", "wireplumber"}, {"pactl", "pulseaudio-utils"}}};

// Also where Debian puts daemons, which is not on a user's PATH.
QString tool(const char *name)
{
    const QString program = QString::fromLatin1(name);
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin"})
                           : found;
}

} // namespace

// The kind is read once here, so a later change of WAVE_SOUND_SERVER affects name() and chosen()
// but not this object.
SoundServer::SoundServer(Output output) : m_output(output), m_kind(chosen()) {}

SoundServer::~SoundServer()
{
    // The destructor's body runs before the members are destroyed, so the processes are ended
    // before m_dir removes the folder they use.
    stop();
}

QString SoundServer::address() const
{
    // Has to match the socket both servers' configurations name: with the folder /tmp/x this gives
    // unix:/tmp/x/native.
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QProcessEnvironment SoundServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing that would lead a client, PipeWire or WirePlumber to the
    // desktop's own server or configuration.
    for (const char *name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "PULSE_SINK", "PIPEWIRE_REMOTE",
          "PIPEWIRE_CORE", "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_CONFIG_DIR", "PIPEWIRE_CONFIG_NAME",
          "PIPEWIRE_CONFIG_PREFIX", "PIPEWIRE_PROPS", "WIREPLUMBER_CONFIG_DIR"})
        environment.remove(QString::fromLatin1(name));
    // From here on the paths lead into m_dir. start() makes the folders behind them and uses this
    // same environment, slightly changed, for the servers, so both sides look in the same places.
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

SoundServer::Kind SoundServer::chosen()
{
    // The comparison is exact: unset, empty or "PipeWire" in capitals all give PulseAudio.
    return qEnvironmentVariable("WAVE_SOUND_SERVER") == QLatin1String("pipewire")
               ? Kind::PipeWire
               : Kind::PulseAudio;
}

QString SoundServer::name()
{
    return chosen() == Kind::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
}

QString SoundServer::start()
{
    const std::span<const Tool> needed = m_kind == Kind::PipeWire
                                             ? std::span<const Tool>(PipeWireTools)
                                             : std::span<const Tool>(PulseAudioTools);
    // Stops at the first tool that is missing, before a folder or process is made, and names its
    // package in the message.
    for (const auto &[program, package] : needed)
        if (tool(program).isEmpty())
            return QStringLiteral("%1 is not installed (the %2 package)")
                .arg(QLatin1String(program), QLatin1String(package));
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    for (const char *folder : {"home", "runtime", "runtime/pulse", "config", "state"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    // The runtime folder is meant for its owner alone (mode 0700), while mkpath leaves the mode to
    // the umask, often 0755.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = clientEnvironment();
    // PULSE_SERVER tells a client where to connect; the processes started with this environment
    // are the serving side.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    // Remembered settings such as the default sink are kept in the private folder, so none come
    // from the user's desktop and none are left there.
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_dir.filePath(QStringLiteral("state")));
    QString why =
        m_kind == Kind::PipeWire ? startPipeWire(environment) : startPulseAudio(environment);
    // Processes that did start before a failure stay in their members until stop() or the
    // destructor ends them.
    if (!why.isEmpty())
        return why;
    // The recorder comes last because the server makes the pipe it reads. With Output::None no
    // recording file exists, and recorded() gives an empty array.
    return m_output == Output::Sink ? startRecording() : QString();
}

QString SoundServer::startPulseAudio(const QProcessEnvironment &environment)
{
    QFile script(m_dir.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return script.errorString();
    // The script runs from top to bottom: the sink is loaded before the socket, so a server that
    // answers already has it. With Output::None this part is left out and only the protocol module
    // is loaded.
    if (m_output == Output::Sink)
        script.write("load-module module-pipe-sink sink_name=waves rate=48000 format=s16le "
                     "channels=1 use_system_clock_for_timing=yes file=" +
                     QFile::encodeName(m_dir.filePath(QStringLiteral("sink.fifo"))) +
                     "\nset-default-sink waves\n");
    // Clients run with a fresh HOME and so have no authentication cookie to show; auth-anonymous
    // lets them in without one.
    script.write("load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                 QFile::encodeName(m_dir.filePath(QStringLiteral("native"))) + '\n');
    // QFile buffers its writes. Closing puts the text on disk before pulseaudio opens the script
    // by name.
    script.close();

    m_server = std::make_unique<QProcess>();
    diesWithTheTest(*m_server);
    m_server->setProcessEnvironment(environment);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    // -n skips the default script, leaving just the one given with -F. --daemonize=no keeps the
    // server as the direct child, so that its process id and state are the ones kill() and
    // freeze() act on. The negative idle time keeps it up while no client is connected.
    m_server->start(tool("pulseaudio"),
                    {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                     "--realtime=no", "--high-priority=no", "--log-target=stderr",
                     "--log-level=error", "-F", script.fileName()});
    // Started means only that the program was executed; its socket may not exist yet, hence the
    // wait that follows.
    if (!m_server->waitForStarted())
        return QStringLiteral("pulseaudio did not start: ") + m_server->errorString();
    return waitUntilAnswering();
}

// One pipewire process holds the graph and the pipe sink, clocked by
// PipeWire's dummy driver (the system clock); a second, its client, is the
// PulseAudio layer on our socket; WirePlumber only links each stream to the
// default sink. None loads a device monitor, reads the user's configuration
// or talks to D-Bus.
QString SoundServer::startPipeWire(const QProcessEnvironment &environment)
{
    // In PipeWire's configuration syntax a bare ':' or '=' separates keys from values, so an
    // address such as unix:/tmp/x/native has to be quoted to stay one string.
    const auto quoted = [](const QString &path) {
        return '"' + QFile::encodeName(path) + '"';
    };
    QFile graph(m_dir.filePath(QStringLiteral("pipewire.conf")));
    if (!graph.open(QIODevice::WriteOnly))
        return graph.errorString();
    // pipewire-0 is the name clients look for in the runtime folder when PIPEWIRE_REMOTE is unset,
    // as clientEnvironment() leaves it. That is how the layer and WirePlumber find this graph
    // without being told. The module list stays open at the end of this text so that the sink can
    // be added to it.
    graph.write("context.properties = {\n"
                "    core.daemon = true\n"
                "    core.name = pipewire-0\n"
                "    support.dbus = false\n"
                "    mem.allow-mlock = false\n"
                "    default.clock.rate = 48000\n"
                "    default.clock.allowed-rates = [ 48000 ]\n"
                "    log.level = 1\n"
                "}\n"
                "context.spa-libs = {\n"
                "    audio.convert.* = audioconvert/libspa-audioconvert\n"
                "    support.* = support/libspa-support\n"
                "}\n"
                "context.modules = [\n"
                "    { name = libpipewire-module-protocol-native }\n"
                "    { name = libpipewire-module-metadata }\n"
                "    { name = libpipewire-module-access }\n"
                "    { name = libpipewire-module-spa-node-factory }\n"
                "    { name = libpipewire-module-client-node }\n"
                "    { name = libpipewire-module-adapter }\n"
                "    { name = libpipewire-module-link-factory }\n"
                "    { name = libpipewire-module-session-manager }\n");
    // Goes inside the open module list. The format equals that of the PulseAudio sink, so
    // recorded() returns the same layout for both kinds, and the node name is what the wait for
    // the default sink compares with.
    if (m_output == Output::Sink)
        graph.write("    { name = libpipewire-module-pipe-tunnel args = {\n"
                    "        tunnel.mode = sink pipe.filename = " +
                    quoted(m_dir.filePath(QStringLiteral("sink.fifo"))) +
                    "\n"
                    "        audio.format = S16LE audio.rate = 48000 audio.channels = 1\n"
                    "        audio.position = [ MONO ]\n"
                    "        stream.props = { node.name = waves } } }\n");
    // Closes the module list, with or without the sink in it.
    graph.write("]\n"
                "context.objects = [\n"
                "    { factory = spa-node-factory args = { factory.name = support.node.driver\n"
                "        node.name = Dummy-Driver node.group = pipewire.dummy\n"
                "        priority.driver = 20000 } }\n"
                "]\n");
    graph.close();

    // The PulseAudio layer, a client of the graph as Debian's pipewire-pulse
    // is.
    QFile layer(m_dir.filePath(QStringLiteral("pipewire-pulse.conf")));
    if (!layer.open(QIODevice::WriteOnly))
        return layer.errorString();
    // The last module opens the clients' socket; its path has to be the one address() gives out.
    layer.write("context.properties = {\n"
                "    support.dbus = false\n"
                "    mem.allow-mlock = false\n"
                "    log.level = 1\n"
                "}\n"
                "context.spa-libs = {\n"
                "    audio.convert.* = audioconvert/libspa-audioconvert\n"
                "    support.* = support/libspa-support\n"
                "}\n"
                "context.modules = [\n"
                "    { name = libpipewire-module-protocol-native }\n"
                "    { name = libpipewire-module-client-node }\n"
                "    { name = libpipewire-module-adapter }\n"
                "    { name = libpipewire-module-metadata }\n"
                "    { name = libpipewire-module-protocol-pulse args = {\n"
                "        server.address = [ " +
                quoted(QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"))) +
                " ] } }\n"
                "]\n");
    layer.close();

    const QString managerFolder = m_dir.filePath(QStringLiteral("wireplumber"));
    // Opening a file does not create its folder. This makes both levels, so wireplumber.conf can
    // be written beside links.lua.d too.
    QDir(managerFolder).mkpath(QStringLiteral("links.lua.d"));
    QFile manager(managerFolder + QStringLiteral("/wireplumber.conf"));
    QFile links(managerFolder + QStringLiteral("/links.lua.d/links.lua"));
    if (!manager.open(QIODevice::WriteOnly) || !links.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write WirePlumber's configuration");
    manager.write("context.properties = {\n"
                  "    log.level = 1\n"
                  "    support.dbus = false\n"
                  "    wireplumber.script-engine = lua-scripting\n"
                  "}\n"
                  "context.spa-libs = {\n"
                  "    audio.convert.* = audioconvert/libspa-audioconvert\n"
                  "    support.* = support/libspa-support\n"
                  "}\n"
                  "context.modules = [\n"
                  "    { name = libpipewire-module-protocol-native }\n"
                  "    { name = libpipewire-module-client-node }\n"
                  "    { name = libpipewire-module-adapter }\n"
                  "    { name = libpipewire-module-metadata }\n"
                  "    { name = libpipewire-module-session-manager }\n"
                  "]\n"
                  "wireplumber.components = [\n"
                  "    { name = libwireplumber-module-lua-scripting, type = module }\n"
                  "    { name = links.lua, type = config/lua }\n"
                  "]\n");
    // The loops build the module names from short ones: "si-node" becomes
    // "libwireplumber-module-si-node". Without persistent storage the default sink is not restored
    // from an earlier run.
    links.write("components = {}\n"
                "local policy = { move = true, follow = true,\n"
                "    [\"filter.forward-format\"] = false, [\"audio.no-dsp\"] = false,\n"
                "    [\"duck.level\"] = 0.3 }\n"
                "for _, m in ipairs({ \"metadata\", \"si-node\", \"si-audio-adapter\",\n"
                "        \"si-standard-link\", \"si-audio-endpoint\", \"default-nodes-api\", "
                "\"mixer-api\" }) do\n"
                "    components[m] = { \"libwireplumber-module-\" .. m, type = \"module\" }\n"
                "end\n"
                "components[\"default-nodes\"] = { \"libwireplumber-module-default-nodes\",\n"
                "    type = \"module\", args = { [\"use-persistent-storage\"] = false } }\n"
                "for _, s in ipairs({ \"create-item.lua\", \"policy-node.lua\" }) do\n"
                "    components[s] = { s, type = \"script/lua\", args = policy }\n"
                "end\n");
    manager.close();
    links.close();

    m_server = std::make_unique<QProcess>();
    diesWithTheTest(*m_server);
    m_server->setProcessEnvironment(environment);
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    // The graph goes first, since the layer and WirePlumber are its clients.
    m_server->start(tool("pipewire"), {"-c", graph.fileName()});
    if (!m_server->waitForStarted())
        return QStringLiteral("pipewire did not start: ") + m_server->errorString();

    m_layer = std::make_unique<QProcess>();
    diesWithTheTest(*m_layer);
    m_layer->setProcessEnvironment(environment);
    m_layer->setProcessChannelMode(QProcess::MergedChannels);
    // PWLOG in the test's environment names a file to keep the layer's log in, otherwise it is
    // dropped. Errors go the same way, as the channels are merged, so none of this output can be
    // read back from m_layer.
    m_layer->setStandardOutputFile(qEnvironmentVariable("PWLOG", "/dev/null"));
    m_layer->start(tool("pipewire"), {"-c", layer.fileName()});
    if (!m_layer->waitForStarted())
        return QStringLiteral("pipewire's PulseAudio layer did not start: ") +
               m_layer->errorString();

    // A copy, so that the configuration folder is set for WirePlumber alone; it finds
    // wireplumber.conf there and needs no arguments.
    QProcessEnvironment managed = environment;
    managed.insert(QStringLiteral("WIREPLUMBER_CONFIG_DIR"), managerFolder);
    m_manager = std::make_unique<QProcess>();
    diesWithTheTest(*m_manager);
    m_manager->setProcessEnvironment(managed);
    m_manager->setProcessChannelMode(QProcess::MergedChannels);
    m_manager->start(tool("wireplumber"), {});
    if (!m_manager->waitForStarted())
        return QStringLiteral("wireplumber did not start: ") + m_manager->errorString();
    // The layer can answer before WirePlumber is ready. With no sink there is nothing more to wait
    // for.
    QString why = waitUntilAnswering();
    if (!why.isEmpty() || m_output == Output::None)
        return why;
    // A stream that comes before WirePlumber has taken up the sink finds no
    // target.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    // A failed pactl gives an empty string, which differs from "waves" and so just leads to
    // another round. trimmed() drops the newline pactl prints.
    while (pactl({"get-default-sink"}).trimmed() != QLatin1String("waves")) {
        if (m_manager->state() != QProcess::Running)
            return QStringLiteral("wireplumber ended at once: ") +
                   QString::fromLocal8Bit(m_manager->readAll());
        if (deadline.hasExpired())
            return QStringLiteral("WirePlumber did not take up the sink within 30 s");
        QThread::msleep(50);
    }
    return {};
}

QString SoundServer::waitUntilAnswering()
{
    // Needs the processes to have been created. With PipeWire this is the layer, as clients never
    // talk to the graph process directly.
    QProcess *const server = answering();
    const QString program = QFileInfo(server->program()).fileName();
    const QDeadlineTimer deadline(AnswerMilliseconds);
    while (!answers()) {
        if (server->state() != QProcess::Running)
            return program + QStringLiteral(" ended at once: ") +
                   QString::fromLocal8Bit(server->readAll());
        // Looked at after a failed try, so there is at least one. A try can itself take 5 s, so
        // the wait may run somewhat past 30 s.
        if (deadline.hasExpired())
            return program + QStringLiteral(" did not answer within 30 s");
        QThread::msleep(50);
    }
    return {};
}

QString SoundServer::pactl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(tool("pactl"), arguments);
    // Timeout, crash and a nonzero exit all become an empty string, which a caller cannot tell
    // from empty output. A pactl still running after 5 s is killed when the local QProcess is
    // destroyed.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool SoundServer::answers()
{
    QProcess info;
    info.setProcessEnvironment(clientEnvironment());
    info.start(tool("pactl"), {"info"});
    // pactl info needs a reply from the server, so a socket that exists but is not served does not
    // count as an answer.
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
           info.exitCode() == 0;
}

QProcess *SoundServer::answering() const
{
    // Null before start() and after stop().
    return m_layer ? m_layer.get() : m_server.get();
}

bool SoundServer::isRunning() const
{
    return answering() && answering()->state() == QProcess::Running;
}

void SoundServer::kill()
{
    // WirePlumber and the recorder are left for stop(). The pointers are kept, so what was
    // recorded and the later clean-up are unaffected.
    for (QProcess *process : {m_layer.get(), m_server.get()})
        if (process && process->state() == QProcess::Running) {
            process->kill();
            // Waiting also brings the QProcess state up to date, so isRunning() is false straight
            // afterwards.
            process->waitForFinished(5000);
        }
}

void SoundServer::freeze()
{
    // The :: picks the system call over the member kill(). Just the process on the clients' socket
    // is stopped; with PipeWire the graph runs on.
    if (isRunning())
        ::kill(pid_t(answering()->processId()), SIGSTOP);
}

void SoundServer::finish(std::unique_ptr<QProcess> &process)
{
    // Lets stop() run twice, before start() or after a start that failed halfway.
    if (!process)
        return;
    if (process->state() == QProcess::Running) {
        // SIGTERM first, then SIGKILL after 5 s, so a stubborn process can hold this up for about
        // 10 s.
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
    // The recorded file outlives its writer, so recorded() still works after stop().
    finish(m_recorder);
    // A frozen process does not act on SIGTERM until it is continued, and finish() would wait its
    // 5 s in vain. This has to come before m_layer is reset, while answering() still returns the
    // process freeze() stopped. SIGCONT does nothing to a process that is running.
    if (isRunning())
        ::kill(pid_t(answering()->processId()), SIGCONT);
    // Clients end before the graph they are connected to. With PulseAudio the first two are null
    // and are passed over.
    finish(m_manager);
    finish(m_layer);
    finish(m_server);
}

QString SoundServer::startRecording()
{
    const QString recorded = m_dir.filePath(QStringLiteral("recorded.raw"));
    m_recorder = std::make_unique<QProcess>();
    diesWithTheTest(*m_recorder);
    // cat writes straight into the file, so the recording goes on while the test is busy and does
    // not read from the process.
    m_recorder->setStandardOutputFile(recorded);
    m_recorder->start(QStringLiteral("cat"), {m_dir.filePath(QStringLiteral("sink.fifo"))});
    if (!m_recorder->waitForStarted())
        return QStringLiteral("cat did not start");
    // PipeWire's pipe sink writes only while a stream plays.
    if (m_kind == Kind::PipeWire)
        return {};
    // Not before the sink's silence arrives: from then on all it plays is
    // recorded.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    // A new QFileInfo each time, because one object caches the size it has read. A file that does
    // not exist yet counts as 0 too.
    while (QFileInfo(recorded).size() == 0) {
        if (deadline.hasExpired())
            return QStringLiteral("the sink wrote nothing within 30 s");
        QThread::msleep(20);
    }
    return {};
}

QByteArray SoundServer::recorded()
{
    // The last of it is on its way.
    QThread::msleep(300);
    // Reading does not disturb the recorder: a later call returns the same bytes with more behind
    // them while the sink plays. One second is 48000 samples of 2 bytes, 96000 bytes.
    QFile recorded(m_dir.filePath(QStringLiteral("recorded.raw")));
    return recorded.open(QIODevice::ReadOnly) ? recorded.readAll() : QByteArray();
}
