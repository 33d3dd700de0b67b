/*
 * Checks the program's translations in two ways: inside this process, by loading a translation and
 * building the main window under it, and from outside, by starting lrelease and the program itself
 * and reading what they print or export. One table of expected phrases, with English beside it,
 * serves both. The window tests go through windowIn(), which swaps the one shared translator
 * before it builds a window, so one language is in force at a time. The child processes that run
 * the program get their language from environment variables, which leaves this process alone.
 */
#include "form1.h"
#include "formlayout.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <memory>

namespace {

// What each language says in a few places the user meets first.
struct Language
{
    // Besides naming the row, it picks the .qm and .ts files and is the value given to LANGUAGE,
    // so its spelling has to suit these uses.
    const char *code;
    const char *title;   // the window's caption
    const char *plot;    // the Plot button
    const char *view;    // the View menu, its mnemonic taken out
    const char *zero;    // the message for an amplitude of 0, wave 1 alone
    const char *axis;    // the report figure's time axis
    const char *tryHelp; // the command line's second line after a wrong option
    const char *phase;   // the report legend's phase, with the language's decimal mark
};

// Kept apart from the table below: it is what the window says with no translator installed, and
// language() falls back on it.
const Language English{
    "en",
    "Simulating Wave interference",
    "Plot",
    "View",
    "The amplitude of wave 1 is 0, so the plot would have no height. Enter an amplitude other "
    "than 0.",
    "time (s)",
    "Try 'wave-interference --help' for more information.",
    "phase 0.5 π"};

const std::array<Language, 6> Languages{{
    {"de", "Simulation der Interferenz von Wellen", "Zeichnen", "Ansicht",
     "Die Amplitude der Welle 1 ist 0, das Diagramm hätte also keine Höhe. Geben Sie eine "
     "Amplitude ungleich 0 ein.",
     "Zeit (s)", "„wave-interference --help“ gibt weitere Auskunft.", "Phase 0,5 π"},
    {"fr", "Simulation de l’interférence de deux ondes", "Tracer", "Affichage",
     "Valeur nulle pour l’amplitude de l’onde 1\u00a0: le tracé n’aurait pas de hauteur. Entrez "
     "une amplitude non nulle.",
     "temps (s)", "Essayez «\u00a0wave-interference --help\u00a0» pour en savoir plus.",
     "phase 0,5 π"},
    {"es", "Simulación de la interferencia de ondas", "Trazar", "Ver",
     "La amplitud de la onda 1 es 0, así que la gráfica no tendría altura. Introduzca una "
     "amplitud distinta de 0.",
     "tiempo (s)", "Pruebe «wave-interference --help» para más información.", "fase 0,5 π"},
    {"pt_BR", "Simulação da interferência de ondas", "Traçar", "Exibir",
     "A amplitude da onda 1 é 0, então o gráfico não teria altura. Digite uma amplitude "
     "diferente de 0.",
     "tempo (s)", "Experimente “wave-interference --help” para mais informações.", "fase 0,5 π"},
    {"it", "Simulazione dell’interferenza di onde", "Traccia", "Visualizza",
     "Valore 0 per l’ampiezza dell’onda 1: il grafico non avrebbe altezza. Inserisci "
     "un’ampiezza diversa da 0.",
     "tempo (s)", "Prova «wave-interference --help» per maggiori informazioni.", "fase 0,5 π"},
    {"cs", "Simulace interference vlnění", "Vykreslit", "Zobrazení",
     "Hodnota amplitudy vlny 1 je 0, graf by tedy neměl žádnou výšku. Zadejte amplitudu "
     "různou od 0.",
     "čas (s)", "Více informací vypíše „wave-interference --help“.", "fáze 0,5 π"},
}};

// Adds the translations without English, so a test that covers English too adds that row itself.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : Languages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

const Language &language(const QString &code)
{
    for (const Language &l : Languages)
        if (code == QLatin1String(l.code))
            return l;
    // Reached for "en", and also for a code that is not in the table, which is then compared with
    // the English texts.
    return English;
}

// English, then each translation.
const Language *nextLanguage(const Language *language)
{
    // English is an object of its own, not an element of the array, so the step from it goes to
    // the array's first element and not by ++.
    if (language == &English)
        return Languages.data();
    ++language;
    // One past the last element becomes null, which ends the loop in captionsFit_data().
    return language == Languages.data() + Languages.size() ? nullptr : language;
}

QString menuTitle(const QMenuBar *bar, int index)
{
    return bar->actions().at(index)->text().remove(QLatin1Char('&'));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void window_data();
    void window();
    void captionsFit_data();
    void captionsFit();
    void commandLineAndReport_data();
    void commandLineAndReport();
    void languageChosen_data();
    void languageChosen();

private:
    // The window in that language, as start-up would load it.
    std::unique_ptr<MainWindow> windowIn(const QString &code);

    // A member because the application does not take ownership of it: a translator local to
    // windowIn() would be gone before the window is used.
    QTranslator m_translator;
};

std::unique_ptr<MainWindow> TestTranslations::windowIn(const QString &code)
{
    // Takes out the language of the row before; the English row depends on this, as it installs
    // nothing.
    QCoreApplication::removeTranslator(&m_translator);
    if (code != QLatin1String("en")) {
        if (!m_translator.load(QStringLiteral(":/i18n/wave-interference_%1.qm").arg(code)))
            return nullptr;
        QCoreApplication::installTranslator(&m_translator);
    }
    // Built after the translator is installed, so that texts looked up during construction are
    // already translated.
    return std::make_unique<MainWindow>();
}

void TestTranslations::complete_data()
{
    addLanguageRows();
}

// Every text has its translation: lrelease counts none unfinished and none
// left out.
void TestTranslations::complete()
{
    QFETCH(QString, code);
    QProcess lrelease;
    // The compiled file goes to /dev/null; what counts is the summary lrelease prints. WAVE_TS_DIR
    // has to be a string literal, as it is joined to the file name at compile time.
    lrelease.start(QStringLiteral(WAVE_LRELEASE),
                   {QStringLiteral(WAVE_TS_DIR "/wave-interference_%1.ts").arg(code),
                    QStringLiteral("-qm"), QStringLiteral("/dev/null")});
    QVERIFY(lrelease.waitForFinished());
    const QString said = QString::fromUtf8(lrelease.readAll());
    QCOMPARE(lrelease.exitCode(), 0);
    // The leading blank matters: without it "10 unfinished" would match as well.
    QVERIFY2(said.contains(QLatin1String(" 0 unfinished")), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("untranslated")), qPrintable(said));
}

void TestTranslations::window_data()
{
    addLanguageRows();
    QTest::newRow("en") << QStringLiteral("en");
}

// The window's caption, a button, a menu and a refused Plot's message in the
// language loaded.
void TestTranslations::window()
{
    QFETCH(QString, code);
    const Language &expected = language(code);
    const auto window = windowIn(code);
    QVERIFY(window);
    Form1 *form = window->form();
    QCOMPARE(window->windowTitle(), QString::fromUtf8(expected.title));
    QCOMPARE(form->Command1->text(), QString::fromUtf8(expected.plot));
    QCOMPARE(menuTitle(window->menuBar(), 2), QString::fromUtf8(expected.view));
    QString message;
    // Stores the warning's text for the comparison below; click() runs its handlers before it
    // returns, so the text is there by then.
    form->setWarningPresenter(
        [&message](QWidget *, const QString &, const QString &text) { message = text; });
    // Amplitude 0 with wave 2 switched off is the "wave 1 alone" case that the expected message is
    // written for.
    form->Text2->setText(QStringLiteral("0"));
    form->Check2->setChecked(false);
    form->Command1->click();
    QCOMPARE(message, QString::fromUtf8(expected.zero));
    // The fields keep their period in every language.
    QCOMPARE(form->Text5->text(), QStringLiteral("0.5"));
}

void TestTranslations::captionsFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("control");
    const std::array<const char *, 11> captioned{"Frame1", "Label1(0)", "Label2(0)", "Check1",
                                                 "Frame2", "Label1(1)", "Label2(1)", "Check2",
                                                 "Label4", "Command1",  "Command2"};
    // Seven languages times eleven controls make 77 rows, tagged like "de Command1".
    for (const Language *language = &English; language; language = nextLanguage(language))
        for (const char *control : captioned)
            QTest::addRow("%s %s", language->code, control)
                << QString::fromLatin1(language->code) << QString::fromLatin1(control);
}

// Each caption whole in its control at the form's layout, in the form's font:
// a translation too long is shortened, the control never moved.
void TestTranslations::captionsFit()
{
    QFETCH(QString, code);
    QFETCH(QString, control);
    const auto window = windowIn(code);
    QVERIFY(window);
    const QWidget *widget = window->form()->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Pins the control's place and size first; otherwise a caption could pass below because its
    // control had been enlarged.
    QCOMPARE(widget->geometry(), FormLayout::geometry(control.toStdString()));
    const QFontMetrics metrics(widget->font());
    QSize needed;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        // A wrapped label is asked how high its text gets at the label's own width, so just the
        // height can be too much; an unwrapped one has to fit by its size hint in both directions.
        needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
    } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        text = box->title();
        // The title sits inside the frame's rounded ends.
        needed = QSize(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth(),
                       metrics.height());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text();
        // The style pads a button's hint beyond its box's height; the text's
        // line is what must fit.
        needed = QSize(button->sizeHint().width(), metrics.height());
    }
    // Also catches a control of a kind not handled above: needed would still be the default QSize,
    // -1 × -1, and would pass the comparison of sizes.
    QVERIFY2(!text.isEmpty(), qPrintable(control));
    QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
             qPrintable(QStringLiteral("“%1” needs %2×%3 px, has %4×%5")
                            .arg(text)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(widget->width())
                            .arg(widget->height())));
}

void TestTranslations::commandLineAndReport_data()
{
    addLanguageRows();
    QTest::newRow("en") << QStringLiteral("en");
}

// Started under LANGUAGE, the program answers a wrong option and writes the
// report figure in that language, its numbers with the language's decimal
// mark; in English as it always has.
void TestTranslations::commandLineAndReport()
{
    QFETCH(QString, code);
    const Language &expected = language(code);
    // Starts from the present environment so that the search path and the like stay, and sets
    // LANGUAGE for the child process alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), code);
    QProcess program;
    program.setProcessEnvironment(environment);
    // The option is given without a value, which makes the program write its error, with the hint
    // on the second line, and exit with 2.
    program.start(QStringLiteral(WAVE_PROGRAM), {QStringLiteral("--frequency1")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 2);
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.at(1), QString::fromUtf8(expected.tryHelp));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    program.start(
        QStringLiteral(WAVE_PROGRAM),
        {QStringLiteral("--export"), pdf, QStringLiteral("--style"), QStringLiteral("report")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // waitForFinished() is also false when the tool could not be started. The skip ends this row,
    // so the marker check below is left out too.
    if (!text.waitForFinished() || text.exitStatus() != QProcess::NormalExit)
        QSKIP("no pdftotext (the poppler-utils package)");
    const QString said = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(said.contains(QString::fromUtf8(expected.axis)), qPrintable(said));
    QVERIFY2(said.contains(QString::fromUtf8(expected.phase)), qPrintable(said));

    // The markers' times in the legend with the same decimal mark.
    const QString setup = dir.filePath(QStringLiteral("markers.wave"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The markers stand at 0.5 and 1, so the difference in the legend is 0.5 s. The file has
    // periods whatever language the program speaks.
    file.write("wave-interference setup 1\nmarker-a = 0.5\nmarker-b = 1\nend\n");
    // Closing writes out the buffered text before the program opens the file.
    file.close();
    program.start(QStringLiteral(WAVE_PROGRAM),
                  {setup, QStringLiteral("--export"), pdf, QStringLiteral("--style"),
                   QStringLiteral("report")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString marked = QString::fromUtf8(text.readAllStandardOutput());
    // Takes the decimal mark from the expected phase: "0,5" in it, as in German, means a comma;
    // English has "0.5".
    const QString half = QString::fromUtf8(expected.phase).contains(QLatin1String("0,5"))
                             ? QStringLiteral("0,5 s")
                             : QStringLiteral("0.5 s");
    // French has a space before the colon as well as after it.
    QVERIFY2(marked.contains(QStringLiteral("\u0394t") +
                             (code == QLatin1String("fr") ? " : " : ": ") + half),
             qPrintable(marked));
}

void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code"); // the language the program speaks
    QTest::newRow("a country's variant") << "LANGUAGE"
                                         << "de_AT"
                                         << "de";
    QTest::newRow("the first with a translation") << "LANGUAGE"
                                                  << "sv:fr"
                                                  << "fr";
    // English comes without a translation, yet it ends the search: en_GB is met first, so fr is
    // not used.
    QTest::newRow("English before a translation") << "LANGUAGE"
                                                  << "en_GB:fr"
                                                  << "en";
    QTest::newRow("Brazil's Portuguese") << "LANGUAGE"
                                         << "pt_BR"
                                         << "pt_BR";
    // The Brazilian translation does not serve pt_PT, so the program speaks English; compare
    // de_AT, which de does serve.
    QTest::newRow("not Brazil's") << "LANGUAGE"
                                  << "pt_PT"
                                  << "en";
    QTest::newRow("LC_ALL") << "LC_ALL"
                            << "cs_CZ.UTF-8"
                            << "cs";
    QTest::newRow("LANG") << "LANG"
                          << "it_IT.UTF-8"
                          << "it";
    QTest::newRow("none asked") << "LANG"
                                << "C"
                                << "en";
}

// The user's languages in order, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG:
// the first that is English or has a translation.
void TestTranslations::languageChosen()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, code);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Clears all four, since one set where the test runs could outrank the variable under test: a
    // LANGUAGE left in place could hide LANG.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(variable, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WAVE_PROGRAM), {QStringLiteral("--frequency1")});
    QVERIFY(program.waitForFinished());
    const QStringList lines =
        QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.at(1), QString::fromUtf8(language(code).tryHelp));
}

// MainWindow is a widget, so this main has to create a QApplication, which QTEST_APPLESS_MAIN
// would not do.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
