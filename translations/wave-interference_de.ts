<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>eine %1-Datei wird nicht auf ein Terminal geschrieben; leiten Sie sie in eine Datei oder eine Pipe um</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Frequenz der Welle 1 in Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude der Welle 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Frequenz der Welle 2 in Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude der Welle 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Phasendifferenz der Welle 2, in Vielfachen von Pi</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Zeichnet zwei Kosinuswellen und ihre Summe über zehn Sekunden: Welle 1 rot, Welle 2 grün, die Summe weiß. Ohne --export öffnet es das Fenster, die Felder wie angegeben vorbelegt.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (Vorgabe %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Welle 1 zeichnen: on oder off (Vorgabe on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Welle 2 zeichnen: on oder off (Vorgabe on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Drückt „Zeichnen“, sobald das Fenster zu sehen ist.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Schreibt das Diagramm in DATEI (oder bei - auf die Standardausgabe), ohne ein Fenster zu öffnen, und endet. Das Format ergibt sich aus der Endung: .png, .svg, .pdf, .csv oder .wav (der Ton, den „Abspielen“ spielt).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>Das Format des Exports: png, svg, pdf, csv oder wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Wie ein exportiertes Bild das Diagramm zeigt: screen, wie das Fenster (die Vorgabe), oder report, auf Weiß mit Achsen, Skalenstrichen und Legende. Ohne --export der Stil, mit dem das Menü „Ansicht“ des Fensters beginnt. Der Widget-Stil von Qt ist -style=NAME (mit Gleichheitszeichen) oder QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>Die Größe des exportierten Bildes in Pixeln, etwa 969x600 (Vorgabe des Berichtsstils; die des Bildschirmstils ist die der Zeichenfläche, 969x417), bei einem PDF in Punkt; bei einem PDF im Berichtsstil auch eine Seite im Querformat: a4 (die Vorgabe), a3, a5, letter oder legal, oder Millimeter wie 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Pixelverhältnis eines exportierten PNG, von 1 bis 4 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Spielt den Ton des Diagramms (wie --export ihn in eine .wav schreibt), ohne ein Fenster zu öffnen, und endet, wenn er vorbei ist.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Zeichnet jede Kurve so, wie sie wirklich ist, wie Ansicht &gt; Exakte Kurve: in jeder Pixelspalte den Bereich, den sie in der Zeit dieser Spalte überstreicht, statt Linien zwischen ihren Abtastwerten (20 je Sekunde, zu wenige für eine Welle ab 10 Hz). Eine exportierte CSV erhält diese Bereiche als eigene Spalten.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Zeichnet auch die Einhüllende der Summe, gestrichelt, wenn beide Wellen gezeichnet werden, wie Ansicht &gt; Einhüllende; eine exportierte CSV erhält sie als eigene Spalten.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Ungültiger Wert für --%1: %2 (on oder off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play und --export können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 gilt für ein Bild oder seine Daten, nicht für den Ton</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 gilt nur mit --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style gilt für ein Bild, nicht für den Ton</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Ungültiger Wert für --style: %1 (screen oder report; der Widget-Stil von Qt ist -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Ungültiger Wert für --format: %1 (png, svg, pdf, csv oder wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>Das Format von %1 ist an der Endung nicht zu erkennen: verwenden Sie .png, .svg, .pdf, .csv oder .wav, oder --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - braucht --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio gilt für einen PNG-Export</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Ungültiger Wert für --pixel-ratio: %1 (eine Zahl von 1 bis 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 gilt für ein Bild: PNG, SVG oder PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Ungültiger Wert für --style: %1 (screen oder report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Ungültiger Wert für --size: %1 (Pixel von 320x200 bis 10000x10000, oder für ein PDF a4, a3, a5, letter, legal oder Millimeter wie 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 ist eine Seite, für ein PDF; geben Sie die Größe eines Bildes in Pixeln an, etwa 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 ist eine Seite, für --style report; die Größe im Bildschirmstil wird in Pixeln angegeben</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 mit --pixel-ratio %3 hat mehr als %4 Pixel je Seite</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference: das Fenster kann nicht geöffnet werden: es gibt keine Anzeige; --export braucht keine
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference: das Fenster kann nicht geöffnet werden: keine Anzeige antwortet (%1); --export braucht keine
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference: das Fenster kann nicht geöffnet werden: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Eine Einstellungsdatei (.wave) oder eine von diesem Programm geschriebene Abbildung (.png, .svg, .pdf, .wav) als Ausgangspunkt: die Felder, die Kontrollkästchen und die Ansicht, wie die Datei sie angibt, dann „Zeichnen“. Zusätzlich angegebene Optionen haben Vorrang vor ihr.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Nur eine Einstellungsdatei auf einmal: %1 und %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from und --to gelten für ein Bild oder seine Daten, nicht für den Ton</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Ungültiger Wert für --%1: %2 (Sekunden von 0 bis 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>Die Zeitspanne von %1 bis %2 s endet, bevor sie beginnt: --to muss nach --from liegen</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Die Zeitspanne von %1 bis %2 s ist kürzer als 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>Fügt im Berichtsstil unter der Abbildung eine zweite mit denselben Kurven von T0 bis T1 Sekunden hinzu, innerhalb der gezeigten Zeitspanne, mit einer Klammer an der Zeitachse der ersten, wo sie liegt. Zeigt im Fenster diese Zeitspanne, wie beim Vergrößern, mit eingeschaltetem Ansicht &gt; Bericht &gt; Ausschnitt der gezeigten Zeitspanne. Der Ausschnitt ist mindestens 0.000001 s lang.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail gilt für ein Bild im Berichtsstil, nicht für den Ton</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>Im Fenster ist --detail die gezeigte Zeitspanne: ohne --from und --to angeben</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Ungültiger Wert für --detail: %1 (zwei Zeiten in Sekunden von 0 bis 10, etwa 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>Der Ausschnitt von %1 bis %2 s endet, bevor er beginnt: seine zweite Zeit muss nach der ersten liegen</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Der Ausschnitt von %1 bis %2 s ist kürzer als 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>Der Ausschnitt von %1 bis %2 s liegt nicht in der gezeigten Zeitspanne von %3 bis %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail gilt für --style report: der Bildschirmstil hat nur einen Rahmen, den der gezeigten Zeitspanne</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Zeigt die Zeit von T Sekunden (Vorgabe 0 oder die der Einstellungsdatei) bis --to, wie das Zoomen im Fenster: im Fenster, in einem exportierten Bild in beiden Stilen und in einer CSV. Die Zeitspanne ist mindestens 0.000001 s lang und liegt zwischen 0 und 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Zeigt die Zeit von --from bis T Sekunden (Vorgabe 10 oder die der Einstellungsdatei).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>Bei jedem Schritt &amp;zeichnen</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Bei jedem Schritt der Zahl in einem Feld mit Pfeil nach oben, Pfeil nach unten oder dem Mausrad neu zeichnen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Wave %1</source>
        <translation>Welle %1</translation>
    </message>
    <message>
        <source>Frequency (Hz) :</source>
        <translation>Frequenz (Hz):</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Frequenz der Welle %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Amplitude der Welle %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Welle zeichnen</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Welle %1 zeichnen</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Position des Zeigers in den Einheiten des Diagramms</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Phasendifferenz (in π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Phasendifferenz (in Vielfachen von π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulation der Interferenz von Wellen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>&amp;Bildschirmstil</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Be&amp;richtsstil</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Das Bild so speichern, kopieren und drucken, wie die Zeichenfläche es zeigt</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Das Bild auf Weiß speichern, kopieren und drucken, mit Achsen und Legende</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>Version und Lizenz des Programms</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>An den Drucker %1 geschickt</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;Die Interferenz zweier Kosinuswellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>Die GNU General Public License, Version 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Ausschnitt der gezeigten Zeitspanne</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>Beric&amp;ht</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>Bei Vergrößerung die ganze Zeitspanne speichern, kopieren und drucken, mit der gezeigten Zeitspanne in einem zweiten Rahmen darunter</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>&amp;Exakte Kurve</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>E&amp;inhüllende</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>&amp;Marke setzen</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>Marken &amp;entfernen</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Jede Kurve exakt zeichnen: den Bereich, den sie in jeder Pixelspalte einnimmt</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Die Einhüllende der Summe gestrichelt zeichnen</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Eine Marke an die Stelle des Zeigers setzen, oder Umschalt+Klick ins Diagramm; ziehen Sie sie oder verschieben Sie sie mit den Pfeiltasten</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Die Marken entfernen (Esc in der Zeichenfläche)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>Die Einhüllende gehört zur Summe: zeichnen Sie beide Wellen, um sie zu sehen.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Keine Schwebung: die Summe behält die Amplitude %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Schwebung: %1 Hz, Periode %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>eine Kurve in der Farbe %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>Welle 1 in Rot</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>ein Teil der Welle 1 in Rot</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>Welle 2 in Grün</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>ein Teil der Welle 2 in Grün</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>ihre Summe in Weiß</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>ein Teil ihrer Summe in Weiß</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Noch ist nichts gezeichnet.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>von %1 bis %2 Sekunden; senkrecht von %3 unten bis %4 oben</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>Nichts ist gezeichnet; %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation>Jede Kurve ist exakt gezeichnet: ihr Bereich in jeder Pixelspalte.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>Die Einhüllende der Summe ist gestrichelt gezeichnet.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>Marke %1 steht bei %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>Die Marken %1 bei %2 s und %3 bei %4 s liegen %5 s auseinander, die Periode von %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>Die Marken %1 und %2 stehen beide bei %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Daten speichern…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Druckvorschau…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nichts ist gezeichnet: drücken Sie zuerst „Zeichnen“.</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Das Bild als PNG- oder SVG-Bild oder als PDF speichern</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Das Bild als PNG- oder SVG-Bild speichern</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Das Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Die gezeichneten Abtastwerte als CSV speichern</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Das Bild als PDF-Seite speichern</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Das Bild auf einer Seite drucken</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Die Seite vor dem Drucken ansehen</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>Die %1 (%2) ist zu groß: sie liegt außerhalb des Zahlenbereichs, mit dem dieses Programm rechnen kann.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>Die %1 ist zu groß: mit Pi multipliziert liegt sie außerhalb des Zahlenbereichs, mit dem dieses Programm rechnen kann.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>Die %1 ist 0, das Diagramm hätte also keine Höhe. Geben Sie eine Amplitude ungleich 0 ein.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>Die Amplituden der Wellen 1 und 2 ergeben zusammen 0, das Diagramm hätte also keine Höhe. Geben Sie Amplituden ein, deren Summe nicht 0 ist.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>Die %1 ist zu klein zum Zeichnen. Geben Sie eine größere Amplitude ein.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>Die Amplituden der Wellen 1 und 2 ergeben zusammen zu wenig zum Zeichnen. Geben Sie Amplituden ein, deren Summe weiter von 0 entfernt ist.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>Die %1 ist zu groß zum Zeichnen. Geben Sie eine kleinere Amplitude ein.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Die Amplituden der Wellen 1 und 2 sind zusammen zu groß zum Zeichnen. Geben Sie kleinere Amplituden ein.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>Die %1 ist zu groß: die Welle kann nicht berechnet werden. Geben Sie eine kleinere Frequenz ein.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>Die Summe der beiden Wellen ist zu groß zum Zeichnen. Geben Sie kleinere Amplituden ein.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>Frequenz der Welle 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>Amplitude der Welle 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>Frequenz der Welle 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>Amplitude der Welle 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>Phasendifferenz</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>Die Wellen können nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>Welle %1 (%2 Hz) ist schneller, als 20 Abtastwerte je Sekunde zeigen können; Ansicht ▸ Exakte Kurve zeigt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>Welle %1 (%2 Hz) ist schneller, als 20 Abtastwerte je Sekunde zeigen können; --true-curve zeigt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>Die Wellen 1 (%1 Hz) und 2 (%2 Hz) sind schneller, als 20 Abtastwerte je Sekunde zeigen können; Ansicht ▸ Exakte Kurve zeigt sie, wie sie sind.</translation>
    </message>
    <message>
        <source>%1: %2 s</source>
        <translation>%1: %2 s</translation>
    </message>
    <message>
        <source>Δt: %1 s</source>
        <translation>Δt: %1 s</translation>
    </message>
    <message>
        <source>1/Δt: %1 Hz</source>
        <translation>1/Δt: %1 Hz</translation>
    </message>
    <message>
        <source>Frequency of wave 1</source>
        <translation>Frequenz der Welle 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude der Welle 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Frequenz der Welle 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude der Welle 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Phasendifferenz</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1: „%2“ wurde als %3 gelesen; das Dezimalzeichen ist ein Punkt</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Die zuletzt geöffneten und gespeicherten Dateien vergessen</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>Einhüllende der Summe</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Aus 20 Abtastwerten je Sekunde:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>Wellen ab 10 Hz erscheinen verfälscht (Alias);</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>zeichnen Sie die exakte Kurve.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source> Hz,</source>
        <extracomment>After a wave&apos;s frequency in the legend: &quot;wave 1: 2 Hz, amplitude 1&quot;.</extracomment>
        <translation> Hz,</translation>
    </message>
    <message>
        <source>amplitude </source>
        <extracomment>Before a wave&apos;s amplitude in the legend, the number following.</extracomment>
        <translation>Amplitude </translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>Welle 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>Welle 2</translation>
    </message>
    <message>
        <source>phase </source>
        <extracomment>Before wave 2&apos;s phase difference in the legend: &quot;phase 0.5 π&quot;.</extracomment>
        <translation>Phase </translation>
    </message>
    <message>
        <source>sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>time (%1)</source>
        <extracomment>The report figure&apos;s time axis; %1 is the unit: s, ms or µs.</extracomment>
        <translation>Zeit (%1)</translation>
    </message>
    <message>
        <source>time − %2 s (%1)</source>
        <extracomment>The report figure&apos;s time axis, its ticks counted from a time far from 0; %1 is the unit (s, ms or µs), %2 that time in seconds: &quot;time − 5 s (µs)&quot;.</extracomment>
        <translation>Zeit − %2 s (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht codiert werden</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, die Abbildung für einen Bericht (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, wie die Zeichenfläche es zeigt (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht möglich: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>Der Drucker %1 ist nicht erreichbar; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>Der Drucker %1 hat das Bild nicht angenommen; nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>Der Drucker %1 hat das Bild nicht angenommen (%2); nichts wurde gedruckt.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Konstruktive Interferenz</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Destruktive Interferenz</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Schwebung</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Stimmgabeln</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Aliasing</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Konstruktive Interferenz: Zwei gleiche Wellen im Gleichtakt addieren sich zu einer Welle doppelter Höhe.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Destruktive Interferenz: Verschiebt man eine Welle um eine halbe Periode (Phasendifferenz 1, also pi), löschen sich beide aus: Die Summe ist flach.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Schwebung: Wellen von 1 Hz und 1,1 Hz geraten in und aus dem Gleichtakt, sodass ihre Summe an- und abschwillt; sie schwebt mit der Differenz der Frequenzen, einmal alle zehn Sekunden.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Stimmgabeln: 440 Hz und 442 Hz sind viel zu schnell, um sie Periode für Periode zu sehen, aber die exakte Kurve und die Einhüllende zeigen, wie der Ton zweimal pro Sekunde laut und leise wird: die Schwebung, die ein Musiker wegstimmt.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Aliasing: Aus 20 Abtastwerten pro Sekunde gezeichnet, sieht die 21-Hz-Welle genau wie die 1-Hz-Welle daneben aus, nur höher; Ansicht ▸ Exakte Kurve zeigt sie, wie sie wirklich ist.</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Save Setup…</source>
        <translation>Einstellungen speichern…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>Bei&amp;spiele</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Eine Einstellungsdatei oder eine von diesem Programm gespeicherte Abbildung öffnen und zeichnen</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Die zuletzt gezeichneten Werte und die Ansichten als Einstellungsdatei speichern, um sie wieder zu öffnen</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Einstellungen und Abbildungen dieses Programms (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>Einstellungsdateien (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>Einstellungsdatei (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 geöffnet. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>%1 ist größer als %2 MB und damit zu groß, um als Einstellungen dieses Programms gelesen zu werden.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>%1 ist keine Einstellungsdatei: sie enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>%1 ist keine Einstellungsdatei dieses Programms: ihre erste Zeile lautet nicht &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>%1 ist unvollständig: die Schlusszeile &quot;end&quot; fehlt.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1: Zeile %2: nach der Schlusszeile &quot;end&quot; steht noch Text.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1: Zeile %2: dies ist keine Zeile der Form &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1: Zeile %2: %3 ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1: Zeile %2: &quot;%3&quot; ist kein Wert für %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1: Zeile %2: der Wert von %3 enthält einen Backslash, der keine Escape-Sequenz einleitet (\\, \n, \r, \t, \s oder \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1: Zeile %2: der Text von %3 ist länger als %4 Zeichen.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>%1 enthält keine Einstellungen dieses Programms.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>%1 enthält Einstellungen einer neueren Version (%2); gelesen wird, was diese Version davon kennt.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1: Zeile %2: %3 ist dieser Version unbekannt und wird ignoriert.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1: Die Zeitspanne von %2 bis %3 s kann nicht gezeigt werden: Sie muss enden, nachdem sie beginnt, und mindestens 0.000001 s breit sein.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Ton speichern…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Bis zum Ende abgespielt</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nichts ist gezeichnet: drücken Sie zuerst „Zeichnen“.</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Den Ton anhalten</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Die gezeichneten Wellen als Ton abspielen</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>Es wird nichts abgespielt.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Die gezeichneten Wellen als WAV-Ton speichern</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Verbindung zum Tonserver…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Angehalten: das Diagramm wurde neu gezeichnet</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Ton speichern</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>WAV-Ton (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Nichts abzuspielen: keine Welle ist gewählt</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Nichts zu speichern: keine Welle ist gewählt</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Nicht abgespielt: keine gemeinsame Verschiebung bringt die Frequenzen in den Hörbereich (20 Hz bis 20 kHz), da sie zu weit auseinander liegen oder zu groß sind</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Nicht gespeichert: keine gemeinsame Verschiebung bringt die Frequenzen in den Hörbereich (20 Hz bis 20 kHz), da sie zu weit auseinander liegen oder zu groß sind</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Stille wird abgespielt: die Amplituden sind 0</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Stille gespeichert: die Amplituden sind 0</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Stille wird abgespielt: die beiden Wellen löschen sich aus</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Stille gespeichert: die beiden Wellen löschen sich aus</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Um %1 Hz höher abgespielt, damit es hörbar ist; die Schwebungen sind wie gezeigt</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Um %1 Hz höher abgespielt, damit es hörbar ist</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Um %1 Hz höher gespeichert, damit es hörbar ist; die Schwebungen sind wie gezeigt</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Um %1 Hz höher gespeichert, damit es hörbar ist</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Um %1 Hz tiefer abgespielt, damit es hörbar ist; die Schwebungen sind wie gezeigt</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Um %1 Hz tiefer abgespielt, damit es hörbar ist</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Um %1 Hz tiefer gespeichert, damit es hörbar ist; die Schwebungen sind wie gezeigt</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Um %1 Hz tiefer gespeichert, damit es hörbar ist</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>Abspielen nicht möglich: das Tonmodul des Programms lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>Abspielen nicht möglich: kein Tonserver antwortet</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>Abspielen nicht möglich: der Tonserver hat keine Ausgabe</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>Abspielen nicht möglich: die Tonausgabe nimmt keinen 16-Bit-Mono-Ton mit 48 kHz an</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Abspielen beendet: der Tonserver ist nicht mehr da</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Abspielen beendet: der Tonserver nimmt den Ton nicht mehr an</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>Abspielen nicht möglich</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Die Summe von Welle 1 und Welle 2, %1 Hz und %2 Hz, wird %3 s lang abgespielt</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Welle %1, %2 Hz, wird %3 s lang abgespielt</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Wird %1 s lang abgespielt</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>das Audiomodul hat eine andere Version</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Gezeigte Zeitspanne</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>%1 bis %2 s gezeigt, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>Gezeigt wird die Zeitspanne von %1 bis %2 Sekunden, %3-fach vergrößert.</translation>
    </message>
</context>
<context>
    <name>ZoomTool</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>&amp;Ganze Zeitspanne</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Die halbe Zeit zeigen, um die Mitte herum (das Mausrad zoomt um den Zeiger herum)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Die doppelte Zeit zeigen, um die Mitte herum</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Die ganzen 10 Sekunden zeigen</translation>
    </message>
</context>
</TS>
