<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>standardní výstup</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>soubor %1 se nezapisuje na terminál; přesměrujte ho do souboru nebo roury</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Frekvence vlny 1 v Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplituda vlny 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Frekvence vlny 2 v Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplituda vlny 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Fázový rozdíl vlny 2 v násobcích pí</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Vykreslí dvě kosinové vlny a jejich součet za deset sekund: vlnu 1 červeně, vlnu 2 zeleně, součet bíle. Bez --export otevře okno s poli vyplněnými podle zadání.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (výchozí %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Vykreslit vlnu 1: on nebo off (výchozí on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Vykreslit vlnu 2: on nebo off (výchozí on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Stiskne „Vykreslit“, jakmile se okno zobrazí.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Zapíše graf do SOUBORU (nebo při - na standardní výstup) bez otevření okna a skončí. Formát určí přípona: .png, .svg, .pdf, .csv nebo .wav (zvuk, který hraje „Přehrát“).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>Formát exportu: png, svg, pdf, csv nebo wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Jak exportovaný obrázek ukazuje graf: screen jako okno (výchozí), nebo report na bílém pozadí s osami, značkami a legendou. Bez --export styl, se kterým začíná nabídka Zobrazení v okně. Styl widgetů Qt je -style=NÁZEV (se znaménkem rovná se) nebo QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>Velikost exportovaného obrázku v pixelech, např. 969x600 (výchozí pro styl zprávy; ve stylu obrazovky je to velikost plochy grafu, 969x417), u PDF v bodech; u PDF ve stylu zprávy také stránka na šířku: a4 (výchozí), a3, a5, letter nebo legal, nebo milimetry jako 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Poměr pixelů exportovaného PNG, od 1 do 4 (výchozí 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Přehraje zvuk grafu (jak ho --export zapíše do .wav) bez otevření okna a skončí, když dohraje.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Vykreslí každou křivku tak, jak skutečně vypadá, jako Zobrazení &gt; Přesná křivka: v každém sloupci pixelů rozsah, který za čas toho sloupce zaujme, místo úseček mezi vzorky (20 za sekundu, na vlnu od 10 Hz příliš málo). Exportované CSV dostane tyto rozsahy ve vlastních sloupcích.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Vykreslí i obálku součtu, čárkovaně, když jsou vykresleny obě vlny, jako Zobrazení &gt; Obálka; exportované CSV ji dostane ve vlastních sloupcích.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Neplatná hodnota pro --%1: %2 (on nebo off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play a --export nelze použít zároveň</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 platí pro obrázek nebo jeho data, ne pro zvuk</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 platí jen s --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style platí pro obrázek, ne pro zvuk</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Neplatná hodnota pro --style: %1 (screen nebo report; styl widgetů Qt je -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export potřebuje název souboru</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Neplatná hodnota pro --format: %1 (png, svg, pdf, csv nebo wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>Z přípony %1 nelze poznat formát: použijte .png, .svg, .pdf, .csv nebo .wav, nebo --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - potřebuje --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio platí pro export PNG</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Neplatná hodnota pro --pixel-ratio: %1 (číslo od 1 do 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 platí pro obrázek: PNG, SVG nebo PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Neplatná hodnota pro --style: %1 (screen nebo report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Neplatná hodnota pro --size: %1 (pixely od 320x200 do 10000x10000, nebo pro PDF a4, a3, a5, letter, legal či milimetry jako 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 je stránka, pro PDF; zadejte velikost obrázku v pixelech, např. 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 je stránka, pro --style report; velikost ve stylu obrazovky je v pixelech</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 při --pixel-ratio %3 má přes %4 pixelů na stranu</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Více informací vypíše „%1 --help“.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference: okno nelze otevřít: není k dispozici displej; --export žádný nepotřebuje
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference: okno nelze otevřít: žádný displej neodpovídá (%1); --export žádný nepotřebuje
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference: okno nelze otevřít: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Soubor nastavení (.wave) nebo soubor, který zapsal tento program (.png, .svg, .pdf, .wav), z něhož se vychází: pole, zaškrtávací políčka a zobrazení podle něj, pak „Vykreslit“. Volby zadané spolu s ním mají přednost.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Najednou jen jeden soubor nastavení: %1 a %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from a --to platí pro obrázek nebo jeho data, ne pro zvuk</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Neplatná hodnota pro --%1: %2 (sekundy od 0 do 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>Úsek od %1 do %2 s končí dřív, než začne: --to musí být později než --from</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Úsek od %1 do %2 s je užší než 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Přepínače:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>Ve stylu zprávy přidá pod obrázek druhý se stejnými křivkami od T0 do T1 sekund, v rámci zobrazeného úseku, se závorkou na časové ose prvního tam, kde leží. V okně ukáže tento úsek, jako to dělá přiblížení, se zapnutým Zobrazení &gt; Zpráva &gt; Detail zobrazeného úseku. Detail trvá nejméně 0.000001 s.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail platí pro obrázek ve stylu zprávy, ne pro zvuk</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>V okně je --detail zobrazený úsek: zadejte ho bez --from a --to</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Neplatná hodnota pro --detail: %1 (dva časy v sekundách od 0 do 10, například 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>Detail od %1 do %2 s končí dřív, než začne: jeho druhý čas musí být později než první</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Detail od %1 do %2 s je kratší než 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>Detail od %1 do %2 s neleží v zobrazeném úseku od %3 do %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail platí pro --style report: styl obrazovky má jediný rámeček, ten zobrazeného úseku</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Zobrazí čas od T sekund (výchozí 0 nebo ze souboru s nastavením) do --to, stejně jako přibližování v okně: v okně, v exportovaném obrázku v obou stylech i v CSV. Úsek je nejméně 0.000001 s v rozmezí 0 až 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Zobrazí čas od --from do T sekund (výchozí 10 nebo ze souboru s nastavením).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>Vykreslovat při &amp;krokování</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Vykreslit při každém kroku čísla v poli šipkou nahoru, šipkou dolů nebo kolečkem myši</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Wave %1</source>
        <translation>Vlna %1</translation>
    </message>
    <message>
        <source>Frequency (Hz) :</source>
        <translation>Frekvence (Hz):</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Frekvence vlny %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Amplituda vlny %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Vykreslit tuto vlnu</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Vykreslit vlnu %1</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Plocha grafu</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Poloha ukazatele v jednotkách grafu</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Fázový rozdíl (násobky π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Fázový rozdíl (násobky π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Vykreslit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulace interference vlnění</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>Styl &amp;obrazovky</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Styl &amp;zprávy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Ukončit program</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Uložit, kopírovat a tisknout obrázek tak, jak ho ukazuje plocha grafu</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Uložit, kopírovat a tisknout obrázek na bílém pozadí, s osami a legendou</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>Verze a licence programu</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Odesláno na tiskárnu %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;Interference dvou kosinových vln.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>GNU General Public License, verze 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Detail zobrazeného úseku</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>Zprá&amp;va</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>Při přiblížení uložit, kopírovat a tisknout celý úsek se zobrazeným úsekem ve druhém rámečku pod ním</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>&amp;Přesná křivka</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>O&amp;bálka</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>Umístit &amp;značku</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>O&amp;dstranit značky</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Vykreslit každou křivku přesně: rozsah, který zaujímá v každém sloupci pixelů</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Vykreslit obálku součtu čárkovaně</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Umístit značku tam, kde byl ukazatel, nebo Shift+klik do grafu; přetáhněte ji nebo ji posuňte šipkami</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Odstranit značky (Esc v ploše grafu)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>Obálka patří k součtu: vykreslete obě vlny, abyste ji viděli.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Žádné rázy: součet si drží amplitudu %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Rázy: %1 Hz, perioda %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>křivka barvy %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>vlna 1 červeně</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>část vlny 1 červeně</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>vlna 2 zeleně</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>část vlny 2 zeleně</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>jejich součet bíle</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>část jejich součtu bíle</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Zatím není nic vykresleno.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>od %1 do %2 sekund; svisle od %3 dole po %4 nahoře</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>Nic není vykresleno; %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation>Každá křivka je vykreslena přesně: její rozsah v každém sloupci pixelů.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>Obálka součtu je vykreslena čárkovaně.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>Značka %1 je v čase %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>Značky %1 v %2 s a %3 v %4 s jsou od sebe %5 s, což je perioda %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>Značky %1 a %2 jsou obě v čase %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Uložit data…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportovat PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Náhled tisku…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nic není vykresleno: nejprve stiskněte „Vykreslit“.</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Uložit obrázek jako PNG nebo SVG, nebo jako PDF</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Uložit obrázek jako PNG nebo SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Zkopírovat obrázek do schránky</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Uložit vykreslené vzorky jako CSV</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Uložit obrázek jako stránku PDF</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Vytisknout obrázek na jednu stránku</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Prohlédnout si stránku před tiskem</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>Hodnota %1 (%2) je příliš velká: leží mimo rozsah čísel, se kterými tento program umí počítat.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>Hodnota %1 je příliš velká: vynásobená pí leží mimo rozsah čísel, se kterými tento program umí počítat.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>Hodnota %1 je 0, graf by tedy neměl žádnou výšku. Zadejte amplitudu různou od 0.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>Amplitudy vln 1 a 2 dávají v součtu 0, graf by tedy neměl žádnou výšku. Zadejte amplitudy, jejichž součet není 0.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>Hodnota %1 je na vykreslení příliš malá. Zadejte větší amplitudu.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>Amplitudy vln 1 a 2 dávají v součtu na vykreslení příliš málo. Zadejte amplitudy, jejichž součet je dál od 0.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>Hodnota %1 je na vykreslení příliš velká. Zadejte menší amplitudu.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Amplitudy vln 1 a 2 jsou dohromady na vykreslení příliš velké. Zadejte menší amplitudy.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>Hodnota %1 je příliš velká: vlnu nelze spočítat. Zadejte menší frekvenci.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>Součet obou vln je na vykreslení příliš velký. Zadejte menší amplitudy.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>frekvence vlny 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>amplitudy vlny 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>frekvence vlny 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>amplitudy vlny 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>fázového rozdílu</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>Vlny nelze vykreslit.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>Vlna %1 (%2 Hz) je rychlejší, než může ukázat 20 vzorků za sekundu; Zobrazení ▸ Přesná křivka ji ukáže, jaká je.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>Vlna %1 (%2 Hz) je rychlejší, než může ukázat 20 vzorků za sekundu; --true-curve ji ukáže, jaká je.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>Vlny 1 (%1 Hz) a 2 (%2 Hz) jsou rychlejší, než může ukázat 20 vzorků za sekundu; Zobrazení ▸ Přesná křivka je ukáže, jaké jsou.</translation>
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
        <translation>Frekvence vlny 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplituda vlny 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Frekvence vlny 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplituda vlny 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Fázový rozdíl</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1: „%2“ bylo přečteno jako %3; desetinným oddělovačem je tečka</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otevřít &amp;nedávné</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vymazat seznam</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Zapomenout nedávno otevřené a uložené soubory</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>obálka součtu</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Vykresleno z 20 vzorků za sekundu:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>vlny od 10 Hz se zkreslí (aliasing);</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>vykreslete přesnou křivku.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source> Hz,</source>
        <extracomment>After a wave&apos;s frequency in the legend: &quot;wave 1: 2 Hz, amplitude 1&quot;.</extracomment>
        <translation> Hz,</translation>
    </message>
    <message>
        <source>amplitude </source>
        <extracomment>Before a wave&apos;s amplitude in the legend, the number following.</extracomment>
        <translation>amplituda </translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>vlna 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>vlna 2</translation>
    </message>
    <message>
        <source>phase </source>
        <extracomment>Before wave 2&apos;s phase difference in the legend: &quot;phase 0.5 π&quot;.</extracomment>
        <translation>fáze </translation>
    </message>
    <message>
        <source>sum</source>
        <translation>součet</translation>
    </message>
    <message>
        <source>time (%1)</source>
        <extracomment>The report figure&apos;s time axis; %1 is the unit: s, ms or µs.</extracomment>
        <translation>čas (%1)</translation>
    </message>
    <message>
        <source>time − %2 s (%1)</source>
        <extracomment>The report figure&apos;s time axis, its ticks counted from a time far from 0; %1 is the unit (s, ms or µs), %2 that time in seconds: &quot;time − 5 s (µs)&quot;.</extracomment>
        <translation>čas − %2 s (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>data nešlo zapsat</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>obrázek nešlo zakódovat</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Soubor %1 nešlo uložit: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Obrázek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, obrázek do protokolu (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, jak ho ukazuje plocha grafu (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportovat PDF</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Uložit data</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Soubor CSV (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Tisk není k dispozici: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>Tiskárna %1 není k dispozici; nic se nevytisklo.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>Tiskárna %1 obrázek nepřijala; nic se nevytisklo.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>Tiskárna %1 obrázek nepřijala (%2); nic se nevytisklo.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Konstruktivní interference</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Destruktivní interference</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Rázy</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Ladičky</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Aliasing</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Konstruktivní interference: dvě stejné vlny ve fázi se sečtou v jednu vlnu dvakrát vyšší.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Destruktivní interference: posuňte jednu vlnu o polovinu periody (fázový rozdíl 1, tedy pí) a obě se vyruší: součet je rovný.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Rázy: vlny 1 Hz a 1,1 Hz se střídavě dostávají do fáze a z fáze, takže jejich součet sílí a slábne; rázy mají frekvenci rovnou rozdílu frekvencí, jeden za deset sekund.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Ladičky: 440 Hz a 442 Hz jsou příliš rychlé, než aby šly vidět kmit po kmitu, ale přesná křivka a obálka ukazují, jak zvuk dvakrát za sekundu zesílí a zeslábne: rázy, které hudebník odladí.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Aliasing: vlna 21 Hz kreslená z 20 vzorků za sekundu vypadá stejně jako vlna 1 Hz vedle ní, jen vyšší; Zobrazení ▸ Přesná křivka ji ukáže, jaká doopravdy je.</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>Save Setup…</source>
        <translation>Uložit nastavení…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Příklady</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Otevřít soubor s nastavením nebo obrázek uložený tímto programem a vykreslit jej</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Uložit naposledy vykreslené hodnoty a zobrazení jako soubor s nastavením k opětovnému otevření</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>Otevřeno: %1</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Nastavení a obrázky tohoto programu (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>Soubory s nastavením (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>Soubor s nastavením (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>Otevřeno: %1. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Soubor %1 nelze přečíst (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>Soubor %1 má přes %2 MB, je příliš velký na to, aby se četl jako nastavení tohoto programu.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>Soubor %1 není soubor nastavení: obsahuje binární data, ne text.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>Soubor %1 není nastavení tohoto programu: na jeho prvním řádku není &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>Soubor %1 je useknutý: chybí mu závěrečný řádek &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1: řádek %2: za závěrečným řádkem &quot;end&quot; následuje text.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1: řádek %2: toto není řádek tvaru &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1: řádek %2: %3 je uvedeno dvakrát.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1: řádek %2: &quot;%3&quot; není platná hodnota pro %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1: řádek %2: hodnota %3 obsahuje zpětné lomítko, které nezačíná žádnou řídicí sekvenci (\\, \n, \r, \t, \s nebo \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1: řádek %2: text %3 je delší než %4 znaků.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>Soubor %1 neobsahuje žádné nastavení tohoto programu.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>Soubor %1 je nastavení novější verze (%2); načte se z něj to, co tato verze zná.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1: řádek %2: %3 tato verze nezná, a proto se ignoruje.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1: úsek od %2 do %3 s nelze zobrazit: musí končit až po svém začátku a být široký nejméně 0.000001 s.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Za&amp;stavit</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Uložit zvuk…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Přehráno do konce</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nic není vykresleno: nejprve stiskněte „Vykreslit“.</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Zastavit zvuk</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Přehrát vykreslené vlny jako zvuk</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>Nic se nepřehrává.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Uložit vykreslené vlny jako zvuk WAV</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Připojování ke zvukovému serveru…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Zastaveno: graf byl vykreslen znovu</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Uložit zvuk</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Zvuk WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Není co přehrát: není vybrána žádná vlna</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Není co uložit: není vybrána žádná vlna</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Nepřehráno: žádný společný posun nepřivede frekvence do slyšitelného pásma (20 Hz až 20 kHz), protože jsou od sebe příliš daleko nebo příliš vysoké</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Neuloženo: žádný společný posun nepřivede frekvence do slyšitelného pásma (20 Hz až 20 kHz), protože jsou od sebe příliš daleko nebo příliš vysoké</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Přehrává se ticho: amplitudy jsou 0</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Uloženo ticho: amplitudy jsou 0</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Přehrává se ticho: obě vlny se navzájem vyruší</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Uloženo ticho: obě vlny se navzájem vyruší</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Přehráno o %1 Hz výš, aby bylo slyšet; rázy jsou takové, jak je graf ukazuje</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Přehráno o %1 Hz výš, aby bylo slyšet</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Uloženo o %1 Hz výš, aby bylo slyšet; rázy jsou takové, jak je graf ukazuje</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Uloženo o %1 Hz výš, aby bylo slyšet</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Přehráno o %1 Hz níž, aby bylo slyšet; rázy jsou takové, jak je graf ukazuje</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Přehráno o %1 Hz níž, aby bylo slyšet</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Uloženo o %1 Hz níž, aby bylo slyšet; rázy jsou takové, jak je graf ukazuje</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Uloženo o %1 Hz níž, aby bylo slyšet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>Nelze přehrát: zvukový modul programu nelze načíst</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>Nelze přehrát: žádný zvukový server neodpovídá</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>Nelze přehrát: zvukový server nemá žádný výstup</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>Nelze přehrát: zvukový výstup odmítá 16bitový mono zvuk při 48 kHz</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Přehrávání skončilo: zvukový server zmizel</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Přehrávání skončilo: zvukový server přestal přijímat zvuk</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>Nelze přehrát</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Přehrává se součet vln 1 a 2, %1 Hz a %2 Hz, po dobu %3 s</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Přehrává se vlna %1, %2 Hz, po dobu %3 s</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Přehrává se po dobu %1 s</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>zvukový modul je jiné verze</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Zobrazený úsek</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>Zobrazeno %1 až %2 s, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>Zobrazuje %1 až %2 sekund, zvětšeno %3krát.</translation>
    </message>
</context>
<context>
    <name>ZoomTool</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Př&amp;iblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Oddá&amp;lit</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>&amp;Celý úsek</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Zobrazit polovinu času kolem středu (kolečko přibližuje kolem ukazatele)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Zobrazit dvojnásobek času kolem středu</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Zobrazit celých 10 sekund</translation>
    </message>
</context>
</TS>
