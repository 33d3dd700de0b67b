#include "commandexport.h"

#include "commandplot.h"
#include "formlayout.h"
#include "options.h"
#include "plotsurface.h"
#include "safefile.h"
#include "sound.h"
#include "soundmessage.h"
#include "wavwriter.h"

#include <QCoreApplication>
#include <QFile>

#include <functional>
#include <optional>
#include <unistd.h>

int exportFromCommandLine(const Options &options)
{
    const QString &path = *options.exportPath;
    const bool toOutput = path == QLatin1String("-");
    const QString standardOutput = QCoreApplication::translate("CommandLine", "standard output");
    // As gzip does: binary data on a terminal is noise, and can leave it in
    // a state the user has to reset.
    const bool binary = options.format == ExportFormat::Png || options.format == ExportFormat::Wav;
    if (toOutput && binary && isatty(STDOUT_FILENO)) {
        const QString refusal =
            options.format == ExportFormat::Png
                ? QCoreApplication::translate("CommandLine", "a PNG is not written to a terminal; "
                                                             "redirect it to a file or a pipe")
                : QCoreApplication::translate("CommandLine", "a WAV is not written to a terminal; "
                                                             "redirect it to a file or a pipe");
        printError(
            QCoreApplication::translate("CommandLine", "%1: %2").arg(standardOutput, refusal));
        return 1;
    }

    const double ratio = options.format == ExportFormat::Png ? options.pixelRatio : 1.0;
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    if (!plotFromCommandLine(options, surface))
        return 1;

    // No plug-in is needed, and QImageWriter, even with its format named,
    // would load every image-format plug-in (Qt SVG's with its library) to
    // ask whether one of them would rather write the PNG.
    QCoreApplication::setLibraryPaths({});
    const ExportPicture picture{surface.displayList(), FormLayout::plotSize(), ratio};
    std::function<bool(QIODevice &)> write = [&](QIODevice &device) {
        return writeExport(options.format, picture, device);
    };
    // The sound is worked out once, both to say how it was moved into
    // hearing and to write it.
    std::optional<Sound> sound;
    if (options.format == ExportFormat::Wav) {
        sound = Sound::of(surface.displayList().values().value_or(PlotValues{}));
        const QString note = soundNote(*sound, SoundUse::Save);
        if (!sound->playable()) {
            printError(note);
            return 1;
        }
        if (!note.isEmpty())
            printError(note);
        write = [&](QIODevice &device) {
            return WavWriter::write(*sound, device);
        };
    }
    QString failure;
    if (toOutput) {
        QFile out;
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly) || !write(out) || !out.flush())
            failure = out.errorString();
    } else {
        failure = SafeFile::write(path, write);
    }
    if (!failure.isEmpty()) {
        printError(QCoreApplication::translate("CommandLine", "%1: %2")
                       .arg(toOutput ? standardOutput : path, failure));
        return 1;
    }
    return 0;
}
