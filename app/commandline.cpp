/*
 * Turns the program's arguments into the options it runs from, and words its help, version and
 * usage-error texts. The constructor declares the options to a QCommandLineParser. parse() then
 * clears what an earlier call left and has parseArguments() lay the options over a setup file's
 * values and refuse the combinations that make no sense. The order of steps there matters, since
 * later checks read the span, format and style that earlier ones settled. When the result is Run,
 * parse() also gathers the outcome into the Setup that an export passes on to its writers. A
 * failure leaves its message in m_error, which usageErrorText() reads.
 */
#include "commandline.h"

#include "setupfile.h"
#include "setupmessage.h"
#include "setuppicture.h"
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>

#include <array>
#include <cstddef>
#include <utility>

namespace {

// The help, the usage error and the version all print this name, whatever path the program was
// started by.
constexpr const char *ProgramName = "wave-interference";
// Both bounds are allowed values. The help and the error text of --pixel-ratio spell them out as 1
// and 4, so a change here has to be made there too.
constexpr double MinPixelRatio = 1.0;
constexpr double MaxPixelRatio = 4.0;
// An image from the smallest figure the report lays out to one of 10 000
// pixels a side (A4 at 600 dpi is 7016 × 4961), its pixel ratio included.
constexpr QSize MinSize(320, 200);
// Applied twice: to the sides of --size as given, in sizeFits(), and to the sides times the pixel
// ratio, at the end of parseArguments(). The error text for --size writes the number out by hand.
constexpr int MaxSide = 10000;
// A PDF page's points are the figure's pixels.
constexpr double PointsPerMillimetre = 72 / 25.4;

// For texts held in a table, which reach this as a variable. They have to be marked with
// QT_TRANSLATE_NOOP under this same context, or the translation tools do not collect them and the
// look-up finds nothing.
QString translated(const char *text)
{
    return Translation::translate("CommandLine", text);
}

// An option that presets one of the window's text fields. Its pointers are to string literals, so
// the table can be constexpr.
struct FieldOption
{
    const char *name;
    const char *description;
    // Shown in --help and nowhere else: it is not given to the parser as a default, so an option
    // left out stays unset and a setup file's value can take its place.
    const char *defaultValue;
};

// The order is a contract: entry i fills texts[i] of the options, which is also matched with
// texts[i] of a setup file. An entry moved here alone would put a frequency where an amplitude
// belongs.
constexpr std::array<FieldOption, 5> FieldOptions{{
    {"frequency1", QT_TRANSLATE_NOOP("CommandLine", "Frequency of wave 1 in Hz"), "1"},
    {"amplitude1", QT_TRANSLATE_NOOP("CommandLine", "Amplitude of wave 1"), "1"},
    {"frequency2", QT_TRANSLATE_NOOP("CommandLine", "Frequency of wave 2 in Hz"), "1"},
    {"amplitude2", QT_TRANSLATE_NOOP("CommandLine", "Amplitude of wave 2"), "1"},
    {"phase", QT_TRANSLATE_NOOP("CommandLine", "Phase difference of wave 2, in multiples of pi"),
     "0.5"},
}};

// Qt's window-system options, handed on to QApplication. Its -style is the
// program's --style (-style NAME, --style=NAME); Qt's widget style is
// -style=NAME, which only Qt reads.
constexpr std::array<const char *, 12> QtValueOptions{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "stylesheet",    "qmljsdebugger"};
// These take no value. A name listed here that does take one would leave its value to be read as
// the setup file; a flag among the value options would swallow the argument after it.
constexpr std::array<const char *, 5> QtFlagOptions{"reverse", "widgetcount", "nograb", "dograb",
                                                    "sync"};

// Pages by name, landscape.
constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 5> PageNames{{
    {"a3", QPageSize::A3},
    {"a4", QPageSize::A4},
    {"a5", QPageSize::A5},
    {"letter", QPageSize::Letter},
    {"legal", QPageSize::Legal},
}};

// Bounds are inclusive on every side, so 320x200 and 10000x10000 both pass. A side that is not a
// number (NaN) fails the comparisons and is refused with the rest.
bool sizeFits(QSizeF pixels)
{
    return pixels.width() >= MinSize.width() && pixels.height() >= MinSize.height() &&
           pixels.width() <= MaxSide && pixels.height() <= MaxSide;
}

// "WxH" in whole pixels, "WxHmm" in millimetres, or a page's name.
struct SizeText
{
    // Of these two, readSize() sets exactly one: pixels for a plain WxH, page for a name or
    // millimetres. The caller tells the kinds apart by testing page.
    std::optional<QSize> pixels;
    std::optional<QPageLayout> page;
};

// Gives nothing for a text it cannot read or a size out of bounds, and leaves the message to the
// caller. Whether a page suits the format and the style is checked there too.
std::optional<SizeText> readSize(const QString &text)
{
    // Names, the x and the unit are all matched in lower case, so A4, 969X600 and 210x297MM are
    // accepted.
    const QString lower = text.toLower();
    for (const auto &[name, id] : PageNames)
        if (lower == QLatin1String(name))
            return SizeText{std::nullopt,
                            QPageLayout(QPageSize(id), QPageLayout::Landscape, QMarginsF())};
    // The unit stands once, after both sides: 210x297mm loses its last two characters and splits
    // into 210 and 297. In 210mmx297mm the first side would still be 210mm, which is no number,
    // and the size is refused.
    const bool millimetres = lower.endsWith(QLatin1String("mm"));
    const QStringList sides = (millimetres ? lower.chopped(2) : lower).split(QLatin1Char('x'));
    // A text without an x gives one part and 1x2x3 gives three; neither is a size. Past this test
    // both indices below exist.
    if (sides.size() != 2)
        return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    if (!millimetres) {
        // Whole numbers only: 320.5x200 fails in toInt(), as does an empty side in x600. Each side
        // needs its own flag, since a failed conversion just yields 0.
        const QSize pixels(sides[0].toInt(&okWidth), sides[1].toInt(&okHeight));
        if (!okWidth || !okHeight || !sizeFits(QSizeF(pixels)))
            return std::nullopt;
        return SizeText{pixels, std::nullopt};
    }
    // Read in the C locale, so that the decimal sign is a point whatever the user's language and a
    // script works the same everywhere.
    const QSizeF mm(QLocale::c().toDouble(sides[0], &okWidth),
                    QLocale::c().toDouble(sides[1], &okHeight));
    // Held to the same limits as pixels, once turned into points: 210x297mm is about 595 by 842
    // and fits, while 100x100mm is about 283 a side, under the 320 the width needs.
    if (!okWidth || !okHeight || !sizeFits(mm * PointsPerMillimetre))
        return std::nullopt;
    // Portrait here means the sides as typed, the first one being the width; Landscape would swap
    // them and turn 210x297mm into a page 297 mm wide. ExactMatch keeps a size near a standard one
    // from being rounded to it.
    return SizeText{std::nullopt, QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(),
                                                        QPageSize::ExactMatch),
                                              QPageLayout::Portrait, QMarginsF())};
}

// Case matters: On or ON gives nothing, which the caller reports as an invalid value, just like an
// empty one.
std::optional<bool> onOff(const QString &value)
{
    if (value == QLatin1String("on"))
        return true;
    if (value == QLatin1String("off"))
        return false;
    return std::nullopt;
}

} // namespace

// Declares the options and their help, nothing more. The parser knows names and which options take
// a value; ranges, allowed words and which options go together are left to parseArguments(). The
// texts are translated as they are added, so a translation has to be in place before an object is
// made.
CommandLine::CommandLine()
{
    m_parser.setApplicationDescription(Translation::translate(
        "CommandLine",
        "Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in "
        "green, the sum in white. Without --export it opens the window, with the fields "
        "preset as given."));
    // Lets -platform offscreen be read as --platform offscreen. By default the parser takes a
    // single dash as a run of one-letter options, -p -l -a and so on, and Qt's own options are
    // customarily written with one dash.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all is for Qt's own options, which are
    // Qt's to document.
    m_parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           Translation::translate("CommandLine", "Displays this help.")));
    // Nor addVersionOption(): Qt words its help before any translator can.
    m_parser.addOption(
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           Translation::translate("CommandLine", "Displays version information.")));
    // The description and the default are joined here, so that translators see the words around
    // the default once instead of once for each field.
    for (const FieldOption &field : FieldOptions)
        m_parser.addOption(QCommandLineOption(
            QString::fromLatin1(field.name),
            //: After a field option's description in --help; %1 is the default value.
            translated(field.description) + Translation::translate("CommandLine", " (default %1).")
                                                .arg(QLatin1String(field.defaultValue)),
            Translation::translate("CommandLine", "text")));
    // The parser takes any text as the value; onOff() is what holds it to the two words.
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("wave1"),
        Translation::translate("CommandLine", "Plot wave 1: on or off (default on)."),
        QStringLiteral("on|off")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("wave2"),
        Translation::translate("CommandLine", "Plot wave 2: on or off (default on)."),
        QStringLiteral("on|off")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("plot"),
        Translation::translate("CommandLine", "Press Plot once the window is shown.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("export"),
        Translation::translate(
            "CommandLine",
            "Write the plot to FILE (or standard output for -) without opening a window, and "
            "exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the "
            "sound Play plays)."),
        QStringLiteral("FILE")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("format"),
        Translation::translate("CommandLine",
                               "The format of the export: png, svg, pdf, csv or wav."),
        QStringLiteral("FORMAT")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("style"),
        Translation::translate(
            "CommandLine",
            "How an exported image shows the plot: screen, as the window does (the default), or "
            "report, on white with axes, ticks and a legend. Without --export, the style the "
            "window's View starts in. Qt's widget style is -style=NAME (with the equals sign) "
            "or QT_STYLE_OVERRIDE."),
        QStringLiteral("screen|report")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("size"),
        Translation::translate(
            "CommandLine",
            "The exported image's size in pixels, such as 969x600 (the report style's default; "
            "the screen style's is the plot area's, 969x417), in points for a PDF; for a PDF in "
            "the report style also a page, landscape: a4 (its default), a3, a5, letter or "
            "legal, or millimetres such as 210x297mm."),
        QStringLiteral("WxH")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("pixel-ratio"),
        Translation::translate("CommandLine",
                               "Device pixel ratio of an exported PNG, from 1 to 4 (default 1)."),
        QStringLiteral("R")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("play"),
        Translation::translate(
            "CommandLine",
            "Play the sound of the plot (as --export writes to a .wav) without opening a window, "
            "and exit when it has ended.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("true-curve"),
        Translation::translate(
            "CommandLine",
            "Draw each curve as it really is, as View > True Curve does: in every pixel column, "
            "the range it takes over that column's time, instead of lines between its samples "
            "(20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these "
            "ranges as columns of its own.")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("from"),
        Translation::translate(
            "CommandLine",
            "Show the time from T seconds (default 0, or the setup file's) to --to, as zooming in "
            "the "
            "window does: "
            "in the window, an exported picture in either style and a CSV. The span is at least "
            "0.000001 s within 0 to 10 s."),
        QStringLiteral("T")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("to"),
        Translation::translate(
            "CommandLine",
            "Show the time from --from to T seconds (default 10, or the setup file's)."),
        QStringLiteral("T")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("detail"),
        Translation::translate(
            "CommandLine",
            "In the report style, add under the figure a second one of the same curves from T0 "
            "to T1 seconds, within the span shown, with a bracket on the first one's time axis "
            "where it lies. In the window, show that span, as zooming does, with View > Report "
            "> Detail of the Span Shown on. The detail is at least 0.000001 s."),
        QStringLiteral("T0:T1")));
    m_parser.addOption(QCommandLineOption(
        QStringLiteral("envelope"),
        Translation::translate(
            "CommandLine",
            "Draw the envelope of the sum too, dashed, when both waves are plotted, as View > "
            "Envelope does; an exported CSV gets it as columns of its own.")));
    // The parser itself sets no limit on positional arguments; parseArguments() refuses a second
    // one.
    m_parser.addPositionalArgument(
        QStringLiteral("setup"),
        Translation::translate(
            "CommandLine",
            "A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to "
            "start from: the fields, the check boxes and the views as it gives them, then Plot. "
            "Options given with it override it."),
        QStringLiteral("[setup]"));
    // Declared so that the parser accepts them and takes the argument after each as its value.
    // Undeclared, they would be unknown options and fail the whole command line. qtArguments()
    // collects them again for Qt.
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

// Can be called again on the same object, as everything a call leaves behind is reset first. The
// setup in the options is filled in only for Run; with any other result it stays as the reset made
// it.
CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    m_options = {};
    m_error.clear();
    m_setupNotes.clear();
    m_description.clear();
    const Result result = parseArguments(arguments);
    if (result == Result::Run) {
        // By now the options hold the user's values with the file's in the gaps. Where neither
        // gave one, value_or() keeps what a new Setup starts with.
        Setup &setup = m_options.setup;
        setup.description = m_description;
        for (std::size_t i = 0; i < setup.texts.size(); ++i)
            setup.texts[i] = m_options.texts[i].value_or(setup.texts[i]);
        for (std::size_t i = 0; i < setup.waves.size(); ++i)
            setup.waves[i] = m_options.waves[i].value_or(setup.waves[i]);
        // Goes before the detail below, whose from, to and detail must be the last word on the
        // setup.
        SetupPicture::setViews(setup, m_options.layers, m_options.style, m_options.span);
        // A detail is kept as the window shows one: the span shown, under
        // the whole ten seconds. (A detail of a span narrower than the ten
        // seconds is kept as the detail of the whole.)
        if (m_options.detail && !m_options.detail->isWhole()) {
            // With --export and --detail 0.5:0.52 the span is still 0 to 10 s, and the setup
            // records 0.5 to 0.52 with its detail on. Loaded again in the report style, that
            // becomes the same detail under the whole, by way of takeFileDetail.
            setup.from = m_options.detail->start();
            setup.to = m_options.detail->end();
            setup.detail = true;
        }
    }
    return result;
}

// Fills m_options step by step and stops at the first thing wrong, so after Error or SetupRefused
// they can be half filled and are not to be used. The steps run from the setup file, over the
// options shared by window, sound and export, to those of an export alone.
CommandLine::Result CommandLine::parseArguments(const QStringList &rawArguments)
{
    // Stores the message and gives the result in one go, so each refusal below can be a single
    // return.
    const auto fail = [this](const QString &message) {
        m_error = message;
        return Result::Error;
    };
    QStringList arguments;
    QStringList widgetStyles;
    // Taken out before the parser sees them, as it would read -style=fusion as --style=fusion and
    // refuse the name. --style=report begins with two dashes and -style report has no equals sign,
    // so both stay.
    for (const QString &argument : rawArguments)
        (argument.startsWith(QLatin1String("-style=")) ? widgetStyles : arguments) << argument;
    // parse() and not process(), which would print its own message and end the program on an
    // error.
    if (!m_parser.parse(arguments))
        return fail(m_parser.errorText());
    // Help, then version, come before the file is opened and the values are checked, so --help
    // works next to a missing setup file or a bad value. An option the parser does not know has
    // already failed above.
    if (m_parser.isSet(QStringLiteral("help")))
        return Result::Help;
    if (m_parser.isSet(QStringLiteral("version")))
        return Result::Version;
    const QStringList files = m_parser.positionalArguments();
    // Both names go into one arg() call, which fills the two places in a single pass, so a file
    // name that contains %2 is shown as it is.
    if (files.size() > 1)
        return fail(Translation::translate("CommandLine", "One setup file at a time: %1 and %2")
                        .arg(files[0], files[1]));
    // The file's values where no option gives one, wherever the options
    // stand.
    std::optional<Setup> fromFile;
    bool fileDetail = false;
    if (!files.isEmpty()) {
        const SetupResult read = SetupFile::load(files[0]);
        // Collected before the result is looked at, so that a refused file's notes are kept too.
        for (const SetupNote &note : read.notes)
            m_setupNotes << setupNoteText(files[0], note);
        if (!read) {
            // A result of its own, apart from Error: the command line was well formed and it is
            // the file that could not be used.
            m_error = setupMessage(files[0], read.error);
            return Result::SetupRefused;
        }
        fromFile = read.setup;
        m_options.setupFile = files[0];
        // Kept aside because the setup is put together only in parse(), after all the checks; no
        // option sets a description.
        m_description = fromFile->description;
    }

    // Stored as typed, without a look at whether they are numbers. isSet() tells an option given
    // an empty text, which counts as given, from one left out, which the file may fill.
    for (std::size_t i = 0; i < FieldOptions.size(); ++i) {
        const QString name = QString::fromLatin1(FieldOptions[i].name);
        if (m_parser.isSet(name))
            m_options.texts[i] = m_parser.value(name);
    }
    for (std::size_t i = 0; i < m_options.waves.size(); ++i) {
        const QString name = QStringLiteral("wave%1").arg(i + 1);
        if (!m_parser.isSet(name))
            continue;
        // Nothing from onOff() means a bad word here, since an option left out has been skipped
        // already; it must not be left to pass for a missing one, which the file would then fill.
        m_options.waves[i] = onOff(m_parser.value(name));
        if (!m_options.waves[i])
            return fail(
                Translation::translate("CommandLine", "Invalid value for --%1: %2 (on or off)")
                    .arg(name, m_parser.value(name)));
    }
    m_options.plot = m_parser.isSet(QStringLiteral("plot"));
    // Texts and waves have been read from the options already, so just the gaps are filled.
    // Layers, style and span have not, so the file's are taken whole and the options further down
    // change them. Moving this block below those would undo what the user typed.
    if (fromFile) {
        for (std::size_t i = 0; i < m_options.texts.size(); ++i)
            if (!m_options.texts[i])
                m_options.texts[i] = fromFile->texts[i];
        for (std::size_t i = 0; i < m_options.waves.size(); ++i)
            if (!m_options.waves[i])
                m_options.waves[i] = fromFile->waves[i];
        m_options.layers = SetupPicture::layersOf(*fromFile);
        m_options.style = SetupPicture::styleOf(*fromFile);
        m_options.span = SetupPicture::spanOf(*fromFile);
        // Only remembered for now: what it means depends on the final style, so takeFileDetail
        // settles it later.
        fileDetail = fromFile->detail;
        // Opened as a user opens it: the fields filled, then Plot.
        m_options.plot = true;
    }
    m_options.play = m_parser.isSet(QStringLiteral("play"));
    m_options.qtArguments = qtArguments(arguments.value(0), widgetStyles);

    const bool exporting = m_parser.isSet(QStringLiteral("export"));
    if (exporting && m_options.play)
        return fail(
            Translation::translate("CommandLine", "--play and --export cannot be used together"));
    // Without --export they show the window's View ▸ True Curve and Envelope;
    // a sound has neither, as a WAV has not.
    m_options.layers.trueCurve |= m_parser.isSet(QStringLiteral("true-curve"));
    // Added to what the file gave: these options can switch a layer on, and none switches one off.
    m_options.layers.envelope |= m_parser.isSet(QStringLiteral("envelope"));
    // Tests the options and not the layers, so a setup file that has the true curve or the
    // envelope on can still be played.
    if (m_options.play)
        for (const char *name : {"true-curve", "envelope"})
            if (m_parser.isSet(QString::fromLatin1(name)))
                return fail(Translation::translate(
                                "CommandLine", "--%1 is for a picture or its data, not the sound")
                                .arg(QLatin1String(name)));
    const bool spanned =
        m_parser.isSet(QStringLiteral("from")) || m_parser.isSet(QStringLiteral("to"));
    // A file's detail is its window's: the span it showed, under the whole
    // ten seconds, in the report style. A span or a detail given here, or
    // another style, is the user's instead.
    const auto takeFileDetail = [&] {
        // The style read here has to be final, so this is called after --style is applied and, in
        // an export, after a CSV or WAV has gone back to the screen style. A report file showing
        // 0.5 to 0.52 s then gives that detail under 0 to 10 s, while its CSV keeps the narrow
        // span.
        if (fileDetail && !spanned && !m_parser.isSet(QStringLiteral("detail")) &&
            !m_options.play && m_options.style == ExportStyle::Report &&
            !m_options.span.isWhole()) {
            m_options.detail = m_options.span;
            m_options.span = TimeSpan();
        }
    };
    if (m_options.play && m_parser.isSet(QStringLiteral("detail")))
        return fail(Translation::translate(
            "CommandLine", "--detail is for a picture in the report style, not the sound"));
    if (spanned) {
        if (m_options.play)
            return fail(Translation::translate(
                "CommandLine", "--from and --to are for a picture or its data, not the sound"));
        // An end the options leave is the file's.
        std::array<double, 2> ends{m_options.span.start(), m_options.span.end()};
        // What the messages quote: the user's own text for an end given, and for the other the
        // shortest digits that give the same number. With a file showing 2 to 4 s, --from 3 gives
        // 3 to 4 s and --from 5 is refused as running from 5 to 4 s.
        std::array<QString, 2> texts{QString::number(ends[0], 'g', QLocale::FloatingPointShortest),
                                     QString::number(ends[1], 'g', QLocale::FloatingPointShortest)};
        const std::array<const char *, 2> names{"from", "to"};
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const QString name = QString::fromLatin1(names[i]);
            if (!m_parser.isSet(name))
                continue;
            texts[i] = m_parser.value(name);
            bool ok = false;
            ends[i] = QLocale::c().toDouble(texts[i], &ok);
            // Written as a negated range test so that nan, which reads as a number but fails every
            // comparison, is refused as well.
            if (!ok || !(ends[i] >= TimeSpan::WholeStart && ends[i] <= TimeSpan::WholeEnd))
                return fail(Translation::translate(
                                "CommandLine", "Invalid value for --%1: %2 (seconds from 0 to 10)")
                                .arg(name, texts[i]));
        }
        // Equal ends are refused here too, with the same message.
        if (!(ends[1] > ends[0]))
            return fail(Translation::translate(
                            "CommandLine",
                            "The span from %1 to %2 s ends before it begins: --to must be after "
                            "--from")
                            .arg(texts[0], texts[1]));
        // A microsecond typed as such is one, whatever the doubles' rounding.
        if (ends[1] - ends[0] < TimeSpan::Narrowest * (1 - 1e-9))
            return fail(Translation::translate(
                            "CommandLine", "The span from %1 to %2 s is narrower than 0.000001 s")
                            .arg(texts[0], texts[1]));
        m_options.span = TimeSpan::between(ends[0], ends[1]);
    }
    if (m_parser.isSet(QStringLiteral("detail"))) {
        // Comes after the span is settled, by the file or by --from and --to, because the detail
        // has to lie within it.
        const auto error = readDetail();
        if (error)
            return fail(*error);
    }
    // Refused instead of ignored, so that a forgotten --export is noticed and no window opens in
    // its place.
    for (const char *name : {"format", "pixel-ratio", "size"})
        if (!exporting && m_parser.isSet(QString::fromLatin1(name)))
            return fail(Translation::translate("CommandLine", "--%1 is for --export")
                            .arg(QLatin1String(name)));
    // The window and --play end in this branch; everything after it may count on an export.
    if (!exporting) {
        if (m_parser.isSet(QStringLiteral("style"))) {
            if (m_options.play)
                return fail(Translation::translate("CommandLine",
                                                   "--style is for a picture, not the sound"));
            // The same option is read again for an export below, with a shorter message: this one
            // also points to Qt's -style=, as a widget style makes sense only where there is a
            // window.
            const QString text = m_parser.value(QStringLiteral("style"));
            const auto style = exportStyleNamed(text);
            if (!style)
                return fail(Translation::translate(
                                "CommandLine",
                                "Invalid value for --style: %1 (screen or report; Qt's widget "
                                "style is -style=%1)")
                                .arg(text));
            m_options.style = *style;
        }
        takeFileDetail();
        // Reached by --detail and by a file's detail alike. The second has passed the report test
        // in takeFileDetail, so the refusal below concerns --detail with the screen style.
        if (m_options.detail) {
            if (m_options.style != ExportStyle::Report)
                return fail(detailNeedsReport());
            // The window's detail is the span it shows, within the whole.
            if (spanned)
                return fail(Translation::translate(
                    "CommandLine",
                    "In the window --detail is the span shown: give it without --from and --to"));
            // Span and detail are now the same stretch: --detail 0.5:0.52 opens the window on 0.5
            // to 0.52 s. For a file's detail this puts back the span that takeFileDetail had
            // widened to the whole.
            m_options.span = *m_options.detail;
        }
        return Result::Run;
    }

    const QString path = m_parser.value(QStringLiteral("export"));
    // The parser accepts --export= with nothing after it, which would otherwise go on as a file
    // without a name.
    if (path.isEmpty())
        return fail(Translation::translate("CommandLine", "--export needs a file name"));
    m_options.exportPath = path;
    std::optional<ExportFormat> format;
    // --format wins over the extension, so --export plot.txt --format png writes a PNG. Standard
    // output has no extension to go by and therefore needs it.
    if (m_parser.isSet(QStringLiteral("format"))) {
        format = exportFormatNamed(m_parser.value(QStringLiteral("format")));
        if (!format)
            return fail(
                Translation::translate("CommandLine",
                                       "Invalid value for --format: %1 (png, svg, pdf, csv or wav)")
                    .arg(m_parser.value(QStringLiteral("format"))));
    } else if (path != QLatin1String("-")) {
        format = exportFormatOfPath(path);
        if (!format)
            return fail(Translation::translate(
                            "CommandLine",
                            "Cannot tell the format of %1 from its extension: use .png, .svg, "
                            ".pdf, .csv or .wav, or --format")
                            .arg(path));
    } else {
        return fail(Translation::translate("CommandLine", "--export - needs --format"));
    }
    m_options.format = *format;
    // Refused for the other formats even at 1, so a ratio given is never silently dropped.
    if (m_options.format != ExportFormat::Png && m_parser.isSet(QStringLiteral("pixel-ratio")))
        return fail(Translation::translate("CommandLine", "--pixel-ratio is for a PNG export"));

    if (m_parser.isSet(QStringLiteral("pixel-ratio"))) {
        const QString text = m_parser.value(QStringLiteral("pixel-ratio"));
        bool ok = false;
        const double ratio = QLocale::c().toDouble(text, &ok);
        // As for the seconds above, the negated test also refuses nan.
        if (!ok || !(ratio >= MinPixelRatio && ratio <= MaxPixelRatio))
            return fail(
                Translation::translate("CommandLine",
                                       "Invalid value for --pixel-ratio: %1 (a number from 1 to 4)")
                    .arg(text));
        m_options.pixelRatio = ratio;
    }

    // Looks at the options given, not at the values in force, so a setup file with a narrowed span
    // or an envelope can still be written as a sound.
    if (m_options.format == ExportFormat::Wav)
        for (const char *name : {"true-curve", "envelope", "from", "to"})
            if (m_parser.isSet(QString::fromLatin1(name)))
                return fail(Translation::translate(
                                "CommandLine", "--%1 is for a picture or its data, not the sound")
                                .arg(QLatin1String(name)));
    const bool image =
        m_options.format != ExportFormat::Csv && m_options.format != ExportFormat::Wav;
    // A setup's report style is for its images; its data and sound are the same.
    if (!image)
        m_options.style = ExportStyle::Screen;
    // For a CSV or a WAV. An explicit option is refused, whereas a file's report style has just
    // been set aside without a word: the user did not ask for that one here.
    for (const char *name : {"style", "size", "detail"})
        if (!image && m_parser.isSet(QString::fromLatin1(name)))
            return fail(
                Translation::translate("CommandLine", "--%1 is for an image: PNG, SVG or PDF")
                    .arg(QLatin1String(name)));
    if (m_parser.isSet(QStringLiteral("style"))) {
        const QString text = m_parser.value(QStringLiteral("style"));
        const auto style = exportStyleNamed(text);
        if (!style)
            return fail(Translation::translate("CommandLine",
                                               "Invalid value for --style: %1 (screen or report)")
                            .arg(text));
        m_options.style = *style;
    }
    // Needs the final format and style, because a page is allowed only for a PDF in the report
    // style.
    if (m_parser.isSet(QStringLiteral("size"))) {
        const QString text = m_parser.value(QStringLiteral("size"));
        const auto size = readSize(text);
        if (!size)
            return fail(Translation::translate(
                            "CommandLine",
                            "Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, "
                            "or for a PDF a4, a3, a5, letter, legal or millimetres such as "
                            "210x297mm)")
                            .arg(text));
        if (size->page && m_options.format != ExportFormat::Pdf)
            return fail(Translation::translate(
                            "CommandLine",
                            "--size %1 is a page, for a PDF; give an image's size in pixels, "
                            "such as 969x600")
                            .arg(text));
        if (size->page && m_options.style == ExportStyle::Screen)
            return fail(Translation::translate(
                            "CommandLine",
                            "--size %1 is a page, for --style report; the screen style's size "
                            "is in pixels")
                            .arg(text));
        // One of the two is empty, as readSize() leaves it. Both stay empty without --size, and
        // the export then picks its default.
        m_options.size = size->pixels;
        m_options.page = size->page;
    }
    takeFileDetail();
    if (m_options.detail && m_options.style != ExportStyle::Report)
        return fail(detailNeedsReport());
    // The size that the ratio is about to multiply. The screen style without --size gives an
    // invalid QSize of -1 by -1, which passes the test below; a page has no pixels either, and the
    // report's default stands in for it.
    const QSize pixels = m_options.size.value_or(
        m_options.style == ExportStyle::Report ? ReportRenderer::DefaultSize : QSize());
    // Exactly the limit is allowed: 5000x3000 at 2 is 10000 wide and passes, 5001x3000 is 10002
    // and does not. readSize() has checked the sides alone, so without this a large image at a
    // high ratio would slip through.
    if (pixels.width() * m_options.pixelRatio > MaxSide ||
        pixels.height() * m_options.pixelRatio > MaxSide)
        return fail(Translation::translate(
                        "CommandLine", "--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side")
                        .arg(pixels.width())
                        .arg(pixels.height())
                        .arg(m_options.pixelRatio)
                        .arg(MaxSide));
    return Result::Run;
}

// Returns the message on failure and nothing on success, when the detail is stored in the options.
// It reads the span there, so that has to be set beforehand. Nothing is stored on failure.
std::optional<QString> CommandLine::readDetail()
{
    const QString text = m_parser.value(QStringLiteral("detail"));
    const QStringList times = text.split(QLatin1Char(':'));
    const QString invalid =
        Translation::translate(
            "CommandLine",
            "Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)")
            .arg(text);
    if (times.size() != 2)
        return invalid;
    std::array<double, 2> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        bool ok = false;
        ends[i] = QLocale::c().toDouble(times[int(i)], &ok);
        if (!ok || !(ends[i] >= TimeSpan::WholeStart && ends[i] <= TimeSpan::WholeEnd))
            return invalid;
    }
    if (!(ends[1] > ends[0]))
        return Translation::translate("CommandLine",
                                      "The detail from %1 to %2 s ends before it begins: its "
                                      "second time must be after its first")
            .arg(times[0], times[1]);
    // As for --from and --to: a microsecond typed as such is one.
    if (ends[1] - ends[0] < TimeSpan::Narrowest * (1 - 1e-9))
        return Translation::translate("CommandLine",
                                      "The detail from %1 to %2 s is narrower than 0.000001 s")
            .arg(times[0], times[1]);
    const TimeSpan &span = m_options.span;
    // The ends may touch: a detail equal to the span shown is accepted. That span can be the setup
    // file's, so with a file showing 2 to 4 s, --detail 5:6 is refused even without --from or
    // --to.
    if (ends[0] < span.start() || ends[1] > span.end())
        return Translation::translate(
                   "CommandLine",
                   "The detail from %1 to %2 s is not within the span shown, from %3 to %4 s")
            .arg(times[0], times[1], QString::number(span.start(), 'g', 12),
                 QString::number(span.end(), 'g', 12));
    m_options.detail = TimeSpan::between(ends[0], ends[1]);
    return std::nullopt;
}

// One wording for the two places that refuse a detail, the window's and the export's.
QString CommandLine::detailNeedsReport()
{
    return Translation::translate("CommandLine",
                                  "--detail is for --style report: the screen style has one "
                                  "frame, of the span shown");
}

// Rebuilds the arguments for Qt from what the parser understood, in the order of the two tables
// and not as typed. The program comes first because Qt takes the first argument for its name.
// Options of this program are left out, so Qt never meets them.
QStringList CommandLine::qtArguments(const QString &program, const QStringList &widgetStyles) const
{
    QStringList arguments{program};
    for (const char *name : QtValueOptions) {
        const QString option = QLatin1Char('-') + QLatin1String(name);
        // values() lists each occurrence, so an option given twice is handed on twice; one not
        // given adds nothing. Either spelling, -platform or --platform, comes out with the single
        // dash.
        for (const QString &value : m_parser.values(QString::fromLatin1(name))) {
            // The one Qt reads only with its value joined on.
            if (option == QLatin1String("-qmljsdebugger"))
                arguments << option + QLatin1Char('=') + value;
            else
                arguments << option << value;
        }
    }
    for (const char *name : QtFlagOptions)
        if (m_parser.isSet(QString::fromLatin1(name)))
            arguments << QLatin1Char('-') + QLatin1String(name);
    // Passed on untouched, still in the -style=NAME form that kept them from the parser.
    return arguments + widgetStyles;
}

// Takes the parser's text and rewrites pieces of it. Every replacement depends on finding Qt's
// English wording; where that is not found, the piece stays as Qt wrote it.
QString CommandLine::helpText() const
{
    // The parser names the program by the path it was started with; the
    // usage line and the manual page want its name.
    QString text = m_parser.helpText();
    // The name runs from after the first space, the one in "Usage: ", to before " [options]", so a
    // path with spaces in it is replaced whole. indexOf() gives -1 when nothing is found, which
    // makes start 0 and the test below fail.
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    const qsizetype end = text.indexOf(QLatin1String(" [options]"));
    if (start > 0 && end > start)
        text.replace(start, end - start, QLatin1String(ProgramName));
    // The parser's own headings are Qt's, in English before any application
    // runs: put the program's words in their place.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // 7 is the length of "Usage: ". The rest of the line, the name with its options and arguments,
    // is kept and set into the translated sentence. This follows the change of name, so lineEnd is
    // measured on the text as it now stands.
    if (text.startsWith(QLatin1String("Usage: ")) && lineEnd > 0)
        text.replace(
            0, lineEnd,
            //: The first line of --help; %1 is the program's name and its options.
            Translation::translate("CommandLine", "Usage: %1").arg(text.mid(7, lineEnd - 7)));
    // The newlines on both sides tie the match to a heading alone on its line, so the same word
    // inside a description is left alone.
    text.replace(QLatin1String("\nOptions:\n"),
                 QLatin1Char('\n') + Translation::translate("CommandLine", "Options:") +
                     QLatin1Char('\n'));
    text.replace(QLatin1String("\nArguments:\n"),
                 QLatin1Char('\n') + Translation::translate("CommandLine", "Arguments:") +
                     QLatin1Char('\n'));
    return text;
}

// Two lines, each ended by a newline: what was wrong, then where to find help. The message is the
// one the last parse() left, and is empty if nothing failed.
QString CommandLine::usageErrorText() const
{
    // arg() applies to the translated sentence alone, before the parts are joined, so a %1 the
    // user typed and the message quotes is not filled in.
    return QLatin1String(ProgramName) + QStringLiteral(": ") + m_error + QLatin1Char('\n') +
           Translation::translate("CommandLine", "Try '%1 --help' for more information.")
               .arg(QLatin1String(ProgramName)) +
           QLatin1Char('\n');
}

QString CommandLine::versionText()
{
    // WAVE_VERSION has to be a string literal, quotes included, as QStringLiteral takes nothing
    // else.
    return QLatin1String(ProgramName) + QLatin1Char(' ') + QStringLiteral(WAVE_VERSION) +
           QLatin1Char('\n');
}
