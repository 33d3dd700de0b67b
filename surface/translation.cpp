/*
 * Finds the user's language once and keeps its translators in one static object that the functions
 * here share. load() makes the choice; install(), installQt() and decimalMark() call it first, so
 * they work in any order. translate() goes through Qt while an application object exists, and
 * otherwise asks the program's translator itself.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct Translators
{
    bool looked = false;
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators &translators()
{
    static Translators loaded;
    return loaded;
}

// "pt-BR" as the .qm files name it, "pt_BR".
QString fileLanguage(QString uiLanguage)
{
    return uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString programFile(const QString &language)
{
    return QStringLiteral(":/i18n/wave-interference_%1.qm").arg(language);
}

} // namespace

namespace Translation {

QString load()
{
    Translators &t = translators();
    if (t.looked)
        return t.language;
    // Set before the search: install() below calls load() again, and that nested call must return
    // at once. A search that finds nothing is not repeated either.
    t.looked = true;
    // With "en_GB" ahead of "fr" the search ends at English, and French is not loaded.
    for (const QString &uiLanguage : QLocale::system().uiLanguages()) {
        const QString full = fileLanguage(uiLanguage);
        if (full == QLatin1String("C") || full.startsWith(QLatin1String("en")))
            return {};
        // "de_AT" falls back on "de"; "pt_PT" does not take "pt_BR".
        for (const QString &language : {full, full.section(QLatin1Char('_'), 0, 0)}) {
            if (!QFile::exists(programFile(language)))
                continue;
            auto program = std::make_unique<QTranslator>();
            if (!program->load(programFile(language)))
                continue;
            // Both are stored before install(), which reads them.
            t.language = language;
            t.program = std::move(program);
            install();
            return language;
        }
    }
    return {};
}

QString decimalMark()
{
    const QString &language = load();
    return language.isEmpty() ? QStringLiteral(".") : QLocale(language).decimalPoint();
}

void install()
{
    load();
    Translators &t = translators();
    // Does nothing without an application object, so call it again once one exists.
    if (QCoreApplication::instance() && t.program)
        QCoreApplication::installTranslator(t.program.get());
}

void installQt()
{
    load();
    Translators &t = translators();
    if (!QCoreApplication::instance() || !t.program || t.qt)
        return;
    // Kept even if the load fails, so Qt's file is tried only once.
    t.qt = std::make_unique<QTranslator>();
    if (t.qt->load(QStringLiteral("qtbase_") + t.language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t.qt.get());
}

QString translate(const char *context, const char *source, const char *disambiguation, int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source, disambiguation, n);
    load();
    const Translators &t = translators();
    if (t.program) {
        QString text = t.program->translate(context, source, disambiguation, n);
        // Null means the translator has no entry; the source text then serves.
        if (!text.isNull())
            return text;
    }
    QString text = QString::fromUtf8(source);
    // With n = 3, "%n waves" becomes "3 waves"; a negative n leaves "%n" as it is.
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace Translation
