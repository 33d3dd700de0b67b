#include "commandexport.h"

#include "formlayout.h"
#include "module1.h"
#include "options.h"
#include "ploterror.h"
#include "plotmessage.h"
#include "plotsurface.h"
#include "safefile.h"
#include "wavesettings.h"

#include <QCoreApplication>
#include <QFile>

#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace {

void printError(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

} // namespace

int exportFromCommandLine(const Options &options)
{
    const QString &path = *options.exportPath;
    const bool toOutput = path == QLatin1String("-");
    const QString standardOutput = QCoreApplication::translate("CommandLine", "standard output");
    // As gzip does: binary data on a terminal is noise, and can leave it in
    // a state the user has to reset.
    if (toOutput && options.format == ExportFormat::Png && isatty(STDOUT_FILENO)) {
        printError(QCoreApplication::translate("CommandLine", "%1: %2")
                       .arg(standardOutput,
                            QCoreApplication::translate(
                                "CommandLine", "a PNG is not written to a terminal; redirect "
                                               "it to a file or a pipe")));
        return 1;
    }

    WaveSettings settings;
    for (std::size_t i = 0; i < settings.texts.size(); ++i)
        if (options.texts[i])
            settings.texts[i] = options.texts[i]->toStdString();
    for (std::size_t i = 0; i < settings.values.size(); ++i)
        if (options.waves[i])
            settings.values[i] = *options.waves[i] ? 1 : 0;

    const double ratio = options.format == ExportFormat::Png ? options.pixelRatio : 1.0;
    PlotSurface surface{QSizeF(FormLayout::plotSize())};
    try {
        Module1::PlotWaves(settings, surface);
    } catch (const PlotError &error) {
        printError(plotMessage(error));
        return 1;
    }
    // Drawn as they are, the waves need no word about their samples.
    const auto &values = surface.displayList().values();
    if (values && !options.layers.trueCurve)
        for (const QString &warning : samplingWarnings(*values))
            printError(warning);

    // No plug-in is needed, and QImageWriter, even with its format named,
    // would load every image-format plug-in (Qt SVG's with its library) to
    // ask whether one of them would rather write the PNG.
    QCoreApplication::setLibraryPaths({});
    const ExportPicture picture{surface.displayList(), FormLayout::plotSize(), ratio,
                                options.layers};
    const auto write = [&](QIODevice &device) {
        return writeExport(options.format, picture, device);
    };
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
