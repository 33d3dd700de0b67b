<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>lo standard output</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>un file %1 non viene scritto su un terminale; reindirizzalo su un file o una pipe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Frequenza dell’onda 1, in Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Ampiezza dell’onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Frequenza dell’onda 2, in Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Ampiezza dell’onda 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Differenza di fase dell’onda 2, in multipli di pi</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Traccia due onde cosinusoidali e la loro somma su dieci secondi: l’onda 1 in rosso, l’onda 2 in verde, la somma in bianco. Senza --export apre la finestra, con i campi compilati come indicato.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (predefinito %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Traccia l’onda 1: on o off (predefinito on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Traccia l’onda 2: on o off (predefinito on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Preme «Traccia» appena la finestra è visibile.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Scrive il grafico in FILE (o sullo standard output con -) senza aprire finestre, poi termina. Il formato dipende dall’estensione: .png, .svg, .pdf, .csv o .wav (il suono che «Riproduci» fa sentire).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>Il formato dell’esportazione: png, svg, pdf, csv o wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Come un’immagine esportata mostra il grafico: screen, come la finestra (predefinito), o report, su fondo bianco con assi, tacche e legenda. Senza --export, lo stile con cui parte il menu Visualizza della finestra. Lo stile dei widget di Qt è -style=NOME (con il segno di uguale) o QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>La dimensione dell’immagine esportata in pixel, come 969x600 (quella predefinita dello stile relazione; quella dello stile schermo è quella dell’area del grafico, 969x417), in punti per un PDF; per un PDF nello stile relazione anche una pagina orizzontale: a4 (predefinita), a3, a5, letter o legal, o millimetri come 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Rapporto dei pixel di un PNG esportato, da 1 a 4 (predefinito 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Riproduce il suono del grafico (come --export lo scrive in un .wav) senza aprire finestre, e termina quando è finito.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Traccia ogni curva com’è davvero, come Visualizza &gt; Curva esatta: in ogni colonna di pixel, l’intervallo che percorre nel tempo di quella colonna, invece di segmenti tra i suoi campioni (20 al secondo, troppo pochi per un’onda da 10 Hz in su). Un CSV esportato riceve questi intervalli in colonne proprie.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Traccia anche l’inviluppo della somma, tratteggiato, quando sono tracciate entrambe le onde, come Visualizza &gt; Inviluppo; un CSV esportato lo riceve in colonne proprie.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Valore non valido per --%1: %2 (on o off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play e --export non si possono usare insieme</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 vale per un’immagine o i suoi dati, non per il suono</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 vale solo con --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style vale per un’immagine, non per il suono</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Valore non valido per --style: %1 (screen o report; lo stile dei widget di Qt è -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export richiede un nome di file</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Valore non valido per --format: %1 (png, svg, pdf, csv o wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>Dall’estensione di %1 non si capisce il formato: usa .png, .svg, .pdf, .csv o .wav, oppure --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - richiede --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio vale per un’esportazione PNG</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Valore non valido per --pixel-ratio: %1 (un numero da 1 a 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 vale per un’immagine: PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Valore non valido per --style: %1 (screen o report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Valore non valido per --size: %1 (pixel da 320x200 a 10000x10000, o per un PDF a4, a3, a5, letter, legal o millimetri come 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 è una pagina, per un PDF; indica la dimensione di un’immagine in pixel, come 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 è una pagina, per --style report; la dimensione dello stile schermo è in pixel</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 con --pixel-ratio %3 supera i %4 pixel per lato</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference: impossibile aprire la finestra: non c’è alcuno schermo; --export non ne ha bisogno
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference: impossibile aprire la finestra: nessuno schermo risponde (%1); --export non ne ha bisogno
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference: la finestra non si può aprire: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Un file di configurazione (.wave), o una figura scritta da questo programma (.png, .svg, .pdf, .wav), da cui partire: i campi, le caselle di spunta e le viste come li indica, poi «Traccia». Le opzioni date insieme a esso hanno la precedenza.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Un solo file di configurazione alla volta: %1 e %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from e --to valgono per un’immagine o i suoi dati, non per il suono</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Valore non valido per --%1: %2 (secondi da 0 a 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>L’intervallo da %1 a %2 s finisce prima di cominciare: --to deve venire dopo --from</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>L’intervallo da %1 a %2 s è più stretto di 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>Nello stile relazione, aggiunge sotto la figura una seconda con le stesse curve da T0 a T1 secondi, entro l’intervallo mostrato, con una parentesi sull’asse del tempo della prima dove si trova. Nella finestra, mostra quell’intervallo, come fa lo zoom, con Visualizza &gt; Relazione &gt; Dettaglio dell’intervallo mostrato attivo. Il dettaglio dura almeno 0.000001 s.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail vale per un’immagine nello stile relazione, non per il suono</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>Nella finestra --detail è l’intervallo mostrato: indicalo senza --from e --to</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Valore non valido per --detail: %1 (due tempi in secondi da 0 a 10, come 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>Il dettaglio da %1 a %2 s finisce prima di cominciare: il suo secondo tempo deve venire dopo il primo</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Il dettaglio da %1 a %2 s è più breve di 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>Il dettaglio da %1 a %2 s non è entro l’intervallo mostrato, da %3 a %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail vale per --style report: lo stile schermo ha un solo riquadro, quello dell’intervallo mostrato</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Mostra il tempo da T secondi (predefinito 0 o quella del file di impostazioni) a --to, come fa lo zoom nella finestra: nella finestra, in un’immagine esportata in entrambi gli stili e in un CSV. L’intervallo è di almeno 0.000001 s, tra 0 e 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Mostra il tempo da --from a T secondi (predefinito 10 o quella del file di impostazioni).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>Disegna a ogni &amp;passo</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Disegna a ogni passo del numero di un campo con la freccia su, la freccia giù o la rotellina del mouse</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Wave %1</source>
        <translation>Onda %1</translation>
    </message>
    <message>
        <source>Frequency (Hz) :</source>
        <translation>Frequenza (Hz):</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Frequenza dell’onda %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Ampiezza:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Ampiezza dell’onda %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Traccia quest’onda</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Traccia l’onda %1</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Area del grafico</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Posizione del puntatore nelle unità del grafico</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Diff. di fase (multipli di π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Differenza di fase (multipli di π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulazione dell’interferenza di onde</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>Stile &amp;schermo</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Stile &amp;relazione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Salva, copia e stampa l’immagine come la mostra l’area del grafico</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Salva, copia e stampa l’immagine su fondo bianco, con assi e legenda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La versione e la licenza del programma</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Inviato alla stampante %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;L’interferenza di due onde cosinusoidali.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>La GNU General Public License, versione 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Dettaglio dell’intervallo mostrato</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>Rela&amp;zione</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>Con lo zoom, salva, copia e stampa l’intervallo completo, con l’intervallo mostrato in un secondo riquadro sotto</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>Curva e&amp;satta</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>&amp;Inviluppo</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>Metti un &amp;marcatore</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>&amp;Togli i marcatori</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Traccia ogni curva com’è: l’intervallo che occupa in ogni colonna di pixel</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Traccia l’inviluppo della somma, tratteggiato</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Metti un marcatore dov’era il puntatore, o Maiusc+clic sul grafico; trascinalo o spostalo con i tasti freccia</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Togli i marcatori (Esc nell’area del grafico)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>L’inviluppo è quello della somma: traccia entrambe le onde per vederlo.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Nessun battimento: la somma mantiene un’ampiezza di %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Battimenti: %1 Hz, periodo %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>una curva di colore %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>l’onda 1 in rosso</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>parte dell’onda 1 in rosso</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>l’onda 2 in verde</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>parte dell’onda 2 in verde</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>la loro somma in bianco</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>parte della loro somma in bianco</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Non è ancora tracciato niente.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>da %1 a %2 secondi; in verticale da %3 in basso a %4 in alto</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>Non è tracciato niente; %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation>Ogni curva è tracciata com’è: il suo intervallo in ogni colonna di pixel.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>L’inviluppo della somma è tratteggiato.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>Il marcatore %1 è a %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>I marcatori %1 a %2 s e %3 a %4 s distano %5 s, il periodo di %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>I marcatori %1 e %2 sono entrambi a %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Salva immagine…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Salva dati…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Anteprima di stampa…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Non è tracciato niente: premi prima «Traccia».</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Salva l’immagine come PNG o SVG, o come PDF</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Salva l’immagine come PNG o SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copia l’immagine negli appunti</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Salva i campioni tracciati come CSV</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Salva l’immagine come pagina PDF</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Stampa l’immagine su una pagina</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Guarda la pagina prima di stamparla</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>Valore troppo grande per %1 (%2): è fuori dall’intervallo di numeri con cui questo programma può lavorare.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>Valore troppo grande per %1: moltiplicato per pi è fuori dall’intervallo di numeri con cui questo programma può lavorare.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>Valore 0 per %1: il grafico non avrebbe altezza. Inserisci un’ampiezza diversa da 0.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>Le ampiezze delle onde 1 e 2 sommate danno 0: il grafico non avrebbe altezza. Inserisci ampiezze la cui somma non sia 0.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>Valore troppo piccolo per %1: non si può tracciare. Inserisci un’ampiezza maggiore.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>Le ampiezze delle onde 1 e 2 sommate danno troppo poco per tracciarle. Inserisci ampiezze la cui somma sia più lontana da 0.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>Valore troppo grande per %1: non si può tracciare. Inserisci un’ampiezza minore.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Insieme, le ampiezze delle onde 1 e 2 sono troppo grandi per tracciarle. Inserisci ampiezze minori.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>Valore troppo grande per %1: l’onda non si può calcolare. Inserisci una frequenza minore.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>La somma delle due onde è troppo grande per tracciarla. Inserisci ampiezze minori.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>la frequenza dell’onda 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>l’ampiezza dell’onda 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>la frequenza dell’onda 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>l’ampiezza dell’onda 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>la differenza di fase</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>Le onde non si possono tracciare.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>L’onda %1 (%2 Hz) è troppo veloce per 20 campioni al secondo; Visualizza ▸ Curva esatta la mostra com’è.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>L’onda %1 (%2 Hz) è troppo veloce per 20 campioni al secondo; --true-curve la mostra com’è.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>Le onde 1 (%1 Hz) e 2 (%2 Hz) sono troppo veloci per 20 campioni al secondo; Visualizza ▸ Curva esatta le mostra come sono.</translation>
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
        <translation>Frequenza dell’onda 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Ampiezza dell’onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Frequenza dell’onda 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Ampiezza dell’onda 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Differenza di fase</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1: «%2» è stato letto come %3; il separatore decimale è il punto</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Cancella l’elenco</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Dimentica i file aperti e salvati di recente</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>inviluppo della somma</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Tracciato da 20 campioni al secondo:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>le onde da 10 Hz in su subiscono aliasing;</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>traccia la curva esatta.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source> Hz,</source>
        <extracomment>After a wave&apos;s frequency in the legend: &quot;wave 1: 2 Hz, amplitude 1&quot;.</extracomment>
        <translation> Hz,</translation>
    </message>
    <message>
        <source>amplitude </source>
        <extracomment>Before a wave&apos;s amplitude in the legend, the number following.</extracomment>
        <translation>ampiezza </translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>onda 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>onda 2</translation>
    </message>
    <message>
        <source>phase </source>
        <extracomment>Before wave 2&apos;s phase difference in the legend: &quot;phase 0.5 π&quot;.</extracomment>
        <translation>fase </translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somma</translation>
    </message>
    <message>
        <source>time (%1)</source>
        <extracomment>The report figure&apos;s time axis; %1 is the unit: s, ms or µs.</extracomment>
        <translation>tempo (%1)</translation>
    </message>
    <message>
        <source>time − %2 s (%1)</source>
        <extracomment>The report figure&apos;s time axis, its ticks counted from a time far from 0; %1 is the unit (s, ms or µs), %2 that time in seconds: &quot;time − 5 s (µs)&quot;.</extracomment>
        <translation>tempo − %2 s (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>non è stato possibile scrivere i dati</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>non è stato possibile codificare l’immagine</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Non è stato possibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, la figura per una relazione (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, come lo mostra l’area del grafico (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salva dati</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>La stampa non è disponibile: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>La stampante %1 non è disponibile; non è stato stampato niente.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>La stampante %1 non ha accettato l’immagine; non è stato stampato niente.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>La stampante %1 non ha accettato l’immagine (%2); non è stato stampato niente.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Interferenza costruttiva</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Interferenza distruttiva</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Battimenti</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Diapason</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Aliasing</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Interferenza costruttiva: due onde uguali in fase si sommano in un’onda alta il doppio.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Interferenza distruttiva: spostando un’onda di mezzo ciclo (una differenza di fase di 1, cioè pi greco) le due si annullano: la somma è piatta.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Battimenti: onde di 1 Hz e 1,1 Hz entrano e escono di fase, così la loro somma cresce e si spegne; batte alla differenza delle frequenze, una volta ogni dieci secondi.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Diapason: 440 Hz e 442 Hz sono troppo veloci per vederli ciclo per ciclo, ma la curva esatta e l’inviluppo mostrano il suono che cresce e cala due volte al secondo, il battimento che un musicista elimina accordando.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Aliasing: disegnata da 20 campioni al secondo, l’onda a 21 Hz sembra proprio quella a 1 Hz accanto, solo più alta; Visualizza ▸ Curva esatta la mostra com’è davvero.</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Save Setup…</source>
        <translation>Salva le impostazioni…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>Ese&amp;mpi</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Apri un file di impostazioni, o una figura salvata da questo programma, e disegnala</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Salva gli ultimi valori disegnati e le viste in un file di impostazioni da riaprire</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Impostazioni e figure di questo programma (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>File di impostazioni (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Salva le impostazioni</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>File di impostazioni (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>Aperto %1. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Non è possibile leggere %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>%1 supera i %2 MB: è troppo grande per essere letto come configurazione di questo programma.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>%1 non è una configurazione: contiene dati binari, non testo.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>%1 non è una configurazione di questo programma: la sua prima riga non dice &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>%1 è troncato: manca la riga finale &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1: riga %2: c’è del testo dopo la riga finale &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1: riga %2: questa non è una riga della forma &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1: riga %2: %3 è indicato due volte.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1: riga %2: &quot;%3&quot; non è un valore ammesso per %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1: riga %2: il valore di %3 contiene una barra rovesciata che non apre alcuna sequenza di escape (\\, \n, \r, \t, \s o \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1: riga %2: il testo di %3 supera i %4 caratteri.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>%1 non contiene alcuna configurazione di questo programma.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>%1 è una configurazione di una versione successiva (%2); se ne legge ciò che questa versione conosce.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1: riga %2: %3 non è noto a questa versione e viene ignorato.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1: l’intervallo da %2 a %3 s non si può mostrare: deve finire dopo il suo inizio ed essere largo almeno 0.000001 s.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Salva suono…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Riprodotto fino alla fine</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Non è tracciato niente: premi prima «Traccia».</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Ferma il suono</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Riproduci come suono le onde tracciate</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>Non è in riproduzione niente.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Salva le onde tracciate come suono WAV</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Connessione al server audio…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Fermato: il grafico è stato tracciato di nuovo</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Salva suono</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Suono WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Niente da riprodurre: nessuna onda è scelta</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Niente da salvare: nessuna onda è scelta</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Non riprodotto: nessuno spostamento comune porta le frequenze nel campo udibile (da 20 Hz a 20 kHz), perché sono troppo distanti o troppo alte</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Non salvato: nessuno spostamento comune porta le frequenze nel campo udibile (da 20 Hz a 20 kHz), perché sono troppo distanti o troppo alte</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Riproduzione di silenzio: le ampiezze sono 0</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Silenzio salvato: le ampiezze sono 0</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Riproduzione di silenzio: le due onde si annullano</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Silenzio salvato: le due onde si annullano</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Riprodotto %1 Hz più acuto per renderlo udibile; i battimenti sono quelli del grafico</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Riprodotto %1 Hz più acuto per renderlo udibile</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Salvato %1 Hz più acuto per renderlo udibile; i battimenti sono quelli del grafico</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Salvato %1 Hz più acuto per renderlo udibile</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Riprodotto %1 Hz più grave per renderlo udibile; i battimenti sono quelli del grafico</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Riprodotto %1 Hz più grave per renderlo udibile</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Salvato %1 Hz più grave per renderlo udibile; i battimenti sono quelli del grafico</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Salvato %1 Hz più grave per renderlo udibile</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>Impossibile riprodurre: il modulo audio del programma non si può caricare</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>Impossibile riprodurre: nessun server audio risponde</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>Impossibile riprodurre: il server audio non ha uscite</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>Impossibile riprodurre: l’uscita audio rifiuta il suono mono a 16 bit a 48 kHz</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Riproduzione interrotta: il server audio non c’è più</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Riproduzione interrotta: il server audio non accetta più il suono</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>Impossibile riprodurre</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Riproduzione della somma delle onde 1 e 2, %1 Hz e %2 Hz, per %3 s</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Riproduzione dell’onda %1, %2 Hz, per %3 s</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Riproduzione per %1 s</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>il modulo audio è di un’altra versione</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Intervallo mostrato</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>Mostrati da %1 a %2 s, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>Mostra da %1 a %2 secondi, ingrandito %3 volte.</translation>
    </message>
</context>
<context>
    <name>ZoomTool</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>In&amp;grandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>Intervallo &amp;completo</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Mostra metà del tempo, attorno al centro (la rotella ingrandisce attorno al puntatore)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Mostra il doppio del tempo, attorno al centro</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Mostra tutti i 10 secondi</translation>
    </message>
</context>
</TS>
