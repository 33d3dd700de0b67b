// The window module's entry, loaded as the program loads it, with the
// options the command line gives it: the window it opens, seen from inside
// its event loop.
#include "commandline.h"
#include "options.h"
#include "windowmodule.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

struct Seen
{
    bool reportView = false;
    QString widgetStyle;
    QStringList warnings;
    // Once Plot has been pressed: the fields, the check boxes, the View's
    // layers and the status bar's labels.
    QStringList texts;
    QList<bool> boxes;
    QList<bool> layers;
    QStringList status;
};

Seen seen;
QtMessageHandler previous = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        seen.warnings << message;
    previous(type, context, message);
}

// Runs in each QApplication the entry starts: looks at the window once it
// is shown, then ends the run.
void lookOnceShown()
{
    QTimer::singleShot(0, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            for (QAction *action : window->findChildren<QAction *>())
                if (action->text() == QLatin1String("&Report Style"))
                    seen.reportView = action->isChecked();
        // The window wraps the style in a proxy of its own.
        const QStyle *style = QApplication::style();
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        seen.widgetStyle = QString::fromLatin1(style->metaObject()->className());
        // After the Plot the entry may have asked for, which is queued behind.
        QTimer::singleShot(0, [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
                    if (const auto *field = window->findChild<QLineEdit *>(QLatin1String(name)))
                        seen.texts << field->text();
                for (const char *name : {"Check1", "Check2"})
                    if (const auto *box = window->findChild<QCheckBox *>(QLatin1String(name)))
                        seen.boxes << box->isChecked();
                for (QAction *action : window->findChildren<QAction *>())
                    if (action->text() == QLatin1String("&True Curve") ||
                        action->text() == QLatin1String("&Envelope"))
                        seen.layers << action->isChecked();
                if (const auto *plot = window->findChild<QWidget *>(QStringLiteral("Picture1")))
                    seen.status << plot->accessibleDescription();
                for (const char *name : {"markers", "beat"})
                    if (const auto *label = window->findChild<QLabel *>(QLatin1String(name)))
                        seen.status << label->text();
            }
            QCoreApplication::quit();
        });
    });
}
Q_COREAPP_STARTUP_FUNCTION(lookOnceShown)

} // namespace

class TestWindowEntry : public QObject
{
    Q_OBJECT

private slots:
    void styleChosen_data();
    void styleChosen();
    void setupFileFillsTheWindow();
};

void TestWindowEntry::styleChosen_data()
{
    QTest::addColumn<bool>("report");         // as --style gives it
    QTest::addColumn<QStringList>("qt");      // Qt's own arguments
    QTest::addColumn<QString>("widgetStyle"); // Qt's, where one is asked for

    QTest::newRow("screen, as always") << false << QStringList{} << "";
    QTest::newRow("report") << true << QStringList{} << "";
    QTest::newRow("report, Qt's widget style beside it")
        << true << QStringList{"-style=fusion"} << "QFusionStyle";
}

// --style chooses the View's style; Qt gets its own -style=NAME, and never
// the program's.
void TestWindowEntry::styleChosen()
{
    QFETCH(bool, report);
    QFETCH(QStringList, qt);
    QFETCH(QString, widgetStyle);

    QLibrary module(QStringLiteral(WAVE_WINDOW_MODULE_PATH));
    const auto entry =
        reinterpret_cast<WindowModule::Entry>(module.resolve(WindowModule::EntryPoint));
    QVERIFY2(entry, qPrintable(module.errorString()));

    Options options;
    options.style = report ? ExportStyle::Report : ExportStyle::Screen;
    options.qtArguments = QStringList{"tst_windowentry", "-platform", "offscreen"} + qt;
    QByteArrayList arguments;
    for (const QString &argument : options.qtArguments)
        arguments << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(arguments.size());

    seen = {};
    previous = qInstallMessageHandler(keepWarnings);
    const int status = entry(argc, argv.data(), options);
    qInstallMessageHandler(previous);
    QCOMPARE(status, 0);
    QCOMPARE(seen.reportView, report);
    if (!widgetStyle.isEmpty())
        QCOMPARE(seen.widgetStyle, widgetStyle);
    for (const QString &warning : seen.warnings)
        QVERIFY2(!warning.contains("style"), qPrintable(warning));
}

// `wave-interference lab3.wave`: the fields, the check boxes and the views
// as the file gives them, then Plot, as a user would open it.
void TestWindowEntry::setupFileFillsTheWindow()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("lab3.wave")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("wave-interference setup 1\nfrequency2 = 1.1\namplitude1 = 2V\nphase = 0\n"
               "wave2 = off\nstyle = report\nenvelope = on\nmarker-a = 0.5\nend\n");
    file.close();
    CommandLine commandLine;
    QCOMPARE(commandLine.parse({"wave-interference", file.fileName(), "-platform", "offscreen"}),
             CommandLine::Result::Run);
    Options options = commandLine.options();

    QLibrary module(QStringLiteral(WAVE_WINDOW_MODULE_PATH));
    const auto entry =
        reinterpret_cast<WindowModule::Entry>(module.resolve(WindowModule::EntryPoint));
    QVERIFY2(entry, qPrintable(module.errorString()));
    QByteArrayList arguments;
    for (const QString &argument : options.qtArguments)
        arguments << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(arguments.size());

    seen = {};
    previous = qInstallMessageHandler(keepWarnings);
    const int status = entry(argc, argv.data(), options);
    qInstallMessageHandler(previous);
    QCOMPARE(status, 0);
    QCOMPARE(seen.texts, (QStringList{"1", "2V", "1.1", "1", "0"}));
    QCOMPARE(seen.boxes, (QList<bool>{true, false}));
    QCOMPARE(seen.layers, (QList<bool>{false, true}));
    QVERIFY(seen.reportView);
    // Plotted: the plot area says what it shows, the marker among it.
    QVERIFY2(seen.status.join(' ').contains(
                 "Wave 1 in red, from 0 to 10 seconds; vertical range from -2.2"),
             qPrintable(seen.status.join('|')));
    QVERIFY2(seen.status.join(' ').contains("A: 0.5"), qPrintable(seen.status.join('|')));
}

QTEST_APPLESS_MAIN(TestWindowEntry)
#include "tst_windowentry.moc"
