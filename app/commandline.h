#pragma once

#include "options.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's command line, turned into Options. It needs no application
// object, so that main can choose which one to start from what it finds.
// Qt's own window-system options (-platform, -style, -display, …) are
// accepted and left for QApplication, which takes them from argv itself.
class CommandLine
{
public:
    enum class Result
    {
        Run,
        Help,
        Version,
        Error
    };

    CommandLine();

    Result parse(const QStringList &arguments);

    const Options &options() const { return m_options; }
    QString errorText() const { return m_error; }
    // The error on one line and where to read on, as a usage error is told.
    QString usageErrorText() const;
    QString helpText() const;
    static QString versionText();

private:
    QCommandLineParser m_parser;
    Options m_options;
    QString m_error;
};
