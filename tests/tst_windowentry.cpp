// The window module's entry, loaded as the program loads it, with the
// options the command line gives it: the window it opens, seen from inside
// its event loop.
#include "options.h"
#include "windowmodule.h"

#include <QAction>
#include <QApplication>
#include <QLibrary>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

struct Seen
{
    bool reportView = false;
    QString widgetStyle;
    QStringList warnings;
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
        QCoreApplication::quit();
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

QTEST_APPLESS_MAIN(TestWindowEntry)
#include "tst_windowentry.moc"
