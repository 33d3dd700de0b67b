#pragma once

#include "exportformat.h"
#include "setup.h"

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the command line asks for, read once in main.
struct Options
{
    // Text1 .. Text5 (frequency 1, amplitude 1, frequency 2, amplitude 2,
    // phase) as typed, where given; read leniently at Plot, as always.
    std::array<std::optional<QString>, 5> texts;
    // Check1 and Check2, where given.
    std::array<std::optional<bool>, 2> waves;
    // Press Plot once the window is shown.
    bool plot = false;

    // The setup file (or figure) named on the command line: its values are
    // the ones above and below where no option gives them.
    std::optional<QString> setupFile;
    // What every export carries: the fields' texts as given, the check
    // boxes and the views, and the file's description.
    Setup setup;

    // Write the picture to this file ("-": standard output) instead of
    // showing the window.
    std::optional<QString> exportPath;
    ExportFormat format = ExportFormat::Png;
    // The export's style, or the one the window's View starts in.
    ExportStyle style = ExportStyle::Screen;
    double pixelRatio = 1.0;
    // The image's size in pixels, or a PDF's page, where given.
    std::optional<QSize> size;
    std::optional<QPageLayout> page;
    // The true curve and the envelope: drawn into the export, or chosen in
    // the window's View menu; the markers only from a setup file.
    PictureLayers layers;
    // The stretch of time the window shows, or a screen-style picture or a
    // CSV holds: the whole 10 s unless --from or --to says otherwise.
    TimeSpan span;
    // A report figure's second frame, of this stretch of the span; in the
    // window, the span shown with View ▸ Report ▸ Detail of the Span Shown.
    std::optional<TimeSpan> detail;

    // Play the sound instead of showing the window, and exit at its end.
    bool play = false;

    // The arguments for QApplication: the program's name and Qt's own
    // options (-platform, -display, -style=NAME, …), without ours.
    QStringList qtArguments;
};
