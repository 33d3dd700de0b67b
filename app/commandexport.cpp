#include "commandexport.h"
#include "translation.h"

#include "commandplot.h"
#include "fontconfigfile.h"
#include "formlayout.h"
#include "options.h"
#include "plotmessage.h"
#include "plotsurface.h"
#include "safefile.h"
#include "sound.h"
#include "soundmessage.h"
#include "wavwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt Gui looks for a Flatpak's file in the runtime folder as it starts, and
// warns where XDG_RUNTIME_DIR is unset (a cron job, a container); an export
// has no use for the folder.
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The report style's text needs fonts, and Qt's fonts an application with a
// platform: the offscreen one, which needs no display, found in Qt's own
// plug-in folder while the library path stays empty. The screen style and
// the CSV never start one.
class FontApplication
{
public:
    FontApplication()
        : m_arguments{QByteArrayLiteral("wave-interference"), QByteArrayLiteral("-platform"),
                      QByteArrayLiteral("offscreen"), QByteArrayLiteral("-platformpluginpath"),
                      (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                          .toLocal8Bit()}
    {
        for (std::size_t i = 0; i < m_arguments.size(); ++i)
            m_argv[i] = m_arguments[i].data();
        useReportFontFile();
        previousHandler = qInstallMessageHandler(withoutRuntimeFolderWarning);
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv.data());
        Translation::install();
        qInstallMessageHandler(previousHandler);
    }

private:
    std::array<QByteArray, 5> m_arguments;
    std::array<char *, 6> m_argv{};
    int m_argc = int(m_arguments.size());
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace

int exportFromCommandLine(const Options &options)
{
    const QString &path = *options.exportPath;
    const bool toOutput = path == QLatin1String("-");
    const QString standardOutput = Translation::translate("CommandLine", "standard output");
    // As gzip does: binary data on a terminal is noise, and can leave it in
    // a state the user has to reset. Asked of the file as opened, so that
    // /dev/stdout or /dev/tty on a terminal is one too.
    const bool binary = options.format == ExportFormat::Png ||
                        options.format == ExportFormat::Pdf || options.format == ExportFormat::Wav;
    const SafeFile::Check noTerminal = [&options, binary](int descriptor) {
        if (!binary || !isatty(descriptor))
            return QString();
        return Translation::translate("CommandLine", "a %1 is not written to a terminal; "
                                                     "redirect it to a file or a pipe")
            .arg(exportSuffix(options.format).toUpper());
    };
    // What is worth knowing about a file written, told once it is whole.
    QStringList notes;

    const double ratio = options.format == ExportFormat::Png ? options.pixelRatio : 1.0;
    // The screen style is the plot area at the size asked for.
    const QSize plotSize = options.style == ExportStyle::Screen && options.size
                               ? *options.size
                               : FormLayout::plotSize();
    PlotSurface surface{QSizeF(plotSize)};
    if (!plotFromCommandLine(options, surface))
        return 1;
    // Drawn as they are, the waves need no word about their samples; nor
    // does their sound, which is worked out at the audio rate.
    const auto &values = surface.displayList().values();
    if (values && !options.layers.trueCurve && options.format != ExportFormat::Wav)
        notes << samplingWarnings(*values, SamplingRemedy::Option);

    // No plug-in is needed, and QImageWriter, even with its format named,
    // would load every image-format plug-in (Qt SVG's with its library) to
    // ask whether one of them would rather write the PNG.
    QCoreApplication::setLibraryPaths({});
    std::unique_ptr<FontApplication> fonts;
    if (options.style == ExportStyle::Report)
        fonts = std::make_unique<FontApplication>();
    ExportPicture picture{surface.displayList(), plotSize, ratio, options.layers};
    picture.span = options.span;
    picture.detail = options.detail;
    if (options.style == ExportStyle::Report && options.size)
        picture.reportSize = *options.size;
    picture.reportPage = options.page;
    picture.setup = options.setup;
    if (options.format == ExportFormat::Pdf && !options.size && !options.page)
        picture.reportPage = defaultReportPage();
    std::function<bool(QIODevice &)> write = [&](QIODevice &device) {
        return writeExport(options.format, options.style, picture, device);
    };
    // The sound is worked out once, both to say how it was moved into
    // hearing and to write it.
    std::optional<Sound> sound;
    if (options.format == ExportFormat::Wav) {
        sound = Sound::of(values.value_or(PlotValues{}));
        const QString note = soundNote(*sound, SoundUse::Save);
        if (!sound->playable()) {
            printError(note);
            return 1;
        }
        if (!note.isEmpty())
            notes << note;
        write = [&](QIODevice &device) {
            return WavWriter::write(*sound, device, options.setup);
        };
    }
    QString failure;
    if (toOutput) {
        QFile out;
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly))
            failure = out.errorString();
        else if (failure = noTerminal(STDOUT_FILENO); failure.isEmpty())
            if (!write(out) || !out.flush())
                failure = out.errorString();
    } else {
        failure = SafeFile::write(path, write, noTerminal);
    }
    if (!failure.isEmpty()) {
        printError(Translation::translate("CommandLine", "%1: %2")
                       .arg(toOutput ? standardOutput : path, failure));
        return 1;
    }
    for (const QString &note : std::as_const(notes))
        printError(note);
    return 0;
}
