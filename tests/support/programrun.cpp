/*
 * Builds a child process's environment from the test's own, runs the program to its end and
 * collects its status and output.
 */
#include "programrun.h"

void prepareWithoutDisplay(QProcess &process, const RunSettings &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
        environment.remove(QString::fromLatin1(name));
    // Inserted after the removals, so a test can set QT_SCALE_FACTOR again through extra.
    for (const QString &name : settings.extra.keys())
        environment.insert(name, settings.extra.value(name));
    process.setProcessEnvironment(environment);
    if (!settings.folder.isEmpty())
        process.setWorkingDirectory(settings.folder);
}

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const RunSettings &settings)
{
    QProcess process;
    prepareWithoutDisplay(process, settings);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(settings.milliseconds) ||
        process.exitStatus() != QProcess::NormalExit) {
        // A timeout arrives here with the child still running; result goes back untouched, with
        // status -1 and without output.
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
