#include "commandline.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cstddef>

namespace {

constexpr const char *ProgramName = "wave-interference";
constexpr double MinPixelRatio = 1.0;
constexpr double MaxPixelRatio = 4.0;

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

struct FieldOption
{
    const char *name;
    const char *description;
    const char *defaultValue;
};

constexpr std::array<FieldOption, 5> FieldOptions{{
    {"frequency1", QT_TRANSLATE_NOOP("CommandLine", "Frequency of wave 1 in Hz"), "1"},
    {"amplitude1", QT_TRANSLATE_NOOP("CommandLine", "Amplitude of wave 1"), "1"},
    {"frequency2", QT_TRANSLATE_NOOP("CommandLine", "Frequency of wave 2 in Hz"), "1"},
    {"amplitude2", QT_TRANSLATE_NOOP("CommandLine", "Amplitude of wave 2"), "1"},
    {"phase", QT_TRANSLATE_NOOP("CommandLine", "Phase difference of wave 2, in multiples of pi"),
     "0.5"},
}};

// Qt's window-system options: QApplication takes them out of argv.
constexpr std::array<const char *, 13> QtValueOptions{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::array<const char *, 5> QtFlagOptions{"reverse", "widgetcount", "nograb", "dograb",
                                                    "sync"};

std::optional<bool> onOff(const QString &value)
{
    if (value == QLatin1String("on"))
        return true;
    if (value == QLatin1String("off"))
        return false;
    return std::nullopt;
}

} // namespace

CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(
        tr("Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in "
           "green, the sum in white. Without --export it opens the window, with the fields "
           "preset as given."));
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all is for Qt's own options, which are
    // Qt's to document.
    m_parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                          tr("Displays this help.")));
    m_parser.addVersionOption();
    for (const FieldOption &field : FieldOptions)
        m_parser.addOption(QCommandLineOption(
            QString::fromLatin1(field.name),
            tr(field.description) + tr(" (default %1).").arg(QLatin1String(field.defaultValue)),
            tr("text")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("wave1"),
                                          tr("Plot wave 1: on or off (default on)."),
                                          QStringLiteral("on|off")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("wave2"),
                                          tr("Plot wave 2: on or off (default on)."),
                                          QStringLiteral("on|off")));
    m_parser.addOption(
        QCommandLineOption(QStringLiteral("plot"), tr("Press Plot once the window is shown.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("export"),
        tr("Write the plot to FILE (or standard output for -) without opening a window, and "
           "exit. The format comes from the extension: .png, .svg or .csv."),
        QStringLiteral("FILE")));
    m_parser.addOption(QCommandLineOption(QStringLiteral("format"),
                                          tr("The format of the export: png, svg or csv."),
                                          QStringLiteral("png|svg|csv")));
    m_parser.addOption(
        QCommandLineOption(QStringLiteral("pixel-ratio"),
                           tr("Device pixel ratio of an exported PNG, from 1 to 4 (default 1)."),
                           QStringLiteral("R")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("true-curve"),
        tr("Draw each curve as it really is, as View > True Curve does: in every pixel column, "
           "the range it takes over that column's time, instead of lines between its samples "
           "(20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these "
           "ranges as columns of its own.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("envelope"),
        tr("Draw the envelope of the sum too, dashed, when both waves are plotted, as View > "
           "Envelope does; an exported CSV gets it as columns of its own.")));
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
}

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    m_options = {};
    m_error.clear();
    const auto fail = [this](const QString &message) {
        m_error = message;
        return Result::Error;
    };
    if (!m_parser.parse(arguments))
        return fail(m_parser.errorText());
    if (m_parser.isSet(QStringLiteral("help")))
        return Result::Help;
    if (m_parser.isSet(QStringLiteral("version")))
        return Result::Version;
    if (!m_parser.positionalArguments().isEmpty())
        return fail(tr("Unexpected argument: %1").arg(m_parser.positionalArguments().constFirst()));

    for (std::size_t i = 0; i < FieldOptions.size(); ++i) {
        const QString name = QString::fromLatin1(FieldOptions[i].name);
        if (m_parser.isSet(name))
            m_options.texts[i] = m_parser.value(name);
    }
    for (std::size_t i = 0; i < m_options.waves.size(); ++i) {
        const QString name = QStringLiteral("wave%1").arg(i + 1);
        if (!m_parser.isSet(name))
            continue;
        m_options.waves[i] = onOff(m_parser.value(name));
        if (!m_options.waves[i])
            return fail(
                tr("Invalid value for --%1: %2 (on or off)").arg(name, m_parser.value(name)));
    }
    m_options.plot = m_parser.isSet(QStringLiteral("plot"));

    const bool exporting = m_parser.isSet(QStringLiteral("export"));
    m_options.layers.trueCurve = m_parser.isSet(QStringLiteral("true-curve"));
    m_options.layers.envelope = m_parser.isSet(QStringLiteral("envelope"));
    for (const char *name : {"format", "pixel-ratio"})
        if (!exporting && m_parser.isSet(QString::fromLatin1(name)))
            return fail(tr("--%1 is for --export").arg(QLatin1String(name)));
    if (!exporting)
        return Result::Run;

    const QString path = m_parser.value(QStringLiteral("export"));
    if (path.isEmpty())
        return fail(tr("--export needs a file name"));
    m_options.exportPath = path;
    std::optional<ExportFormat> format;
    if (m_parser.isSet(QStringLiteral("format"))) {
        format = exportFormatNamed(m_parser.value(QStringLiteral("format")));
        if (!format)
            return fail(tr("Invalid value for --format: %1 (png, svg or csv)")
                            .arg(m_parser.value(QStringLiteral("format"))));
    } else if (path != QLatin1String("-")) {
        format = exportFormatOfPath(path);
        if (!format)
            return fail(tr("Cannot tell the format of %1 from its extension: use .png, .svg or "
                           ".csv, or --format")
                            .arg(path));
    } else {
        return fail(tr("--export - needs --format"));
    }
    m_options.format = *format;
    if (m_options.format != ExportFormat::Png && m_parser.isSet(QStringLiteral("pixel-ratio")))
        return fail(tr("--pixel-ratio is for a PNG export"));

    if (m_parser.isSet(QStringLiteral("pixel-ratio"))) {
        const QString text = m_parser.value(QStringLiteral("pixel-ratio"));
        bool ok = false;
        const double ratio = QLocale::c().toDouble(text, &ok);
        if (!ok || !(ratio >= MinPixelRatio && ratio <= MaxPixelRatio))
            return fail(tr("Invalid value for --pixel-ratio: %1 (a number from 1 to 4)").arg(text));
        m_options.pixelRatio = ratio;
    }
    return Result::Run;
}

QString CommandLine::helpText() const
{
    // The parser names the program by the path it was started with; the
    // usage line and the manual page want its name.
    QString text = m_parser.helpText();
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    const qsizetype end = text.indexOf(QLatin1String(" [options]"));
    if (start > 0 && end > start)
        text.replace(start, end - start, QLatin1String(ProgramName));
    return text;
}

QString CommandLine::usageErrorText() const
{
    return QLatin1String(ProgramName) + QStringLiteral(": ") + m_error + QLatin1Char('\n') +
           tr("Try '%1 --help' for more information.").arg(QLatin1String(ProgramName)) +
           QLatin1Char('\n');
}

QString CommandLine::versionText()
{
    return QLatin1String(ProgramName) + QLatin1Char(' ') + QStringLiteral(WAVE_VERSION) +
           QLatin1Char('\n');
}
