<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Wave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δt: %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/Δt: %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hz,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
