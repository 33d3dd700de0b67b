#pragma once

#include "options.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The program's command line, turned into Options. It needs no application
// object, so that main can choose which one to start from what it finds.
// Qt's own window-system options (-platform, -display, -style=NAME, …) are
// accepted and handed on to QApplication in Options::qtArguments, without
// the program's own.
class CommandLine
{
public:
    enum class Result
    {
        Run,
        Help,
        Version,
        Error,
        // The setup file named cannot be read: errorText() says why.
        SetupRefused
    };

    CommandLine();

    // `arguments` begin with the program's name, as argv does.
    Result parse(const QStringList &arguments);

    const Options &options() const { return m_options; }
    QString errorText() const { return m_error; }
    // What was read past in the setup file, a sentence each.
    QStringList setupNotes() const { return m_setupNotes; }
    // The error on one line and where to read on, as a usage error is told.
    QString usageErrorText() const;
    QString helpText() const;
    static QString versionText();

private:
    Result parseArguments(const QStringList &arguments);
    QStringList qtArguments(const QString &program, const QStringList &widgetStyles) const;
    // --detail read into the options, or why it cannot be.
    std::optional<QString> readDetail();
    static QString detailNeedsReport();

    QCommandLineParser m_parser;
    Options m_options;
    QString m_error;
    QStringList m_setupNotes;
    QString m_description;
};
