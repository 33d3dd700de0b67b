#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program run to its end as a user runs it from a shell with no display of
// any kind: its status and all it wrote.
struct ProgramRun
{
    // -1 when it did not end by itself within the time given, or crashed.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

struct RunSettings
{
    // The working folder; the test's own where empty.
    QString folder;
    // Set on top of the test's environment.
    QProcessEnvironment extra;
    int milliseconds = 60000;
};

// The test's environment without QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
// and QT_SCALE_FACTOR, with the settings' folder and variables: for a
// process the test starts itself.
void prepareWithoutDisplay(QProcess &process, const RunSettings &settings = {});

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const RunSettings &settings = {});
