/*
 * Lays the given options over the default WaveSettings, runs PlotWaves on the caller's surface and
 * turns a PlotError into a message and false.
 */
#include "commandplot.h"

#include "module1.h"
#include "options.h"
#include "ploterror.h"
#include "plotmessage.h"
#include "wavesettings.h"

#include <cstddef>
#include <cstdio>

void printError(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
}

bool plotFromCommandLine(const Options &options, PlotSurface &surface)
{
    WaveSettings settings;
    for (std::size_t i = 0; i < settings.texts.size(); ++i)
        if (options.texts[i])
            settings.texts[i] = options.texts[i]->toStdString();
    // An option not given keeps the default from WaveSettings; on and off become 1 and 0.
    for (std::size_t i = 0; i < settings.values.size(); ++i)
        if (options.waves[i])
            settings.values[i] = *options.waves[i] ? 1 : 0;
    try {
        Module1::PlotWaves(settings, surface);
    } catch (const PlotError &error) {
        printError(plotMessage(error));
        return false;
    }
    return true;
}
