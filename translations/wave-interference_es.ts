<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>un archivo %1 no se escribe en una terminal; rediríjalo a un archivo o a una tubería</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Frecuencia de la onda 1, en Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitud de la onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Frecuencia de la onda 2, en Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitud de la onda 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Desfase de la onda 2, en múltiplos de pi</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Representa dos ondas cosenoidales y su suma durante diez segundos: la onda 1 en rojo, la onda 2 en verde, la suma en blanco. Sin --export abre la ventana, con los campos rellenados como se indique.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (por omisión %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Trazar la onda 1: on u off (por omisión on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Trazar la onda 2: on u off (por omisión on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Pulsa «Trazar» en cuanto se muestra la ventana.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Escribe la gráfica en ARCHIVO (o en la salida estándar con -) sin abrir ninguna ventana, y termina. El formato sale de la extensión: .png, .svg, .pdf, .csv o .wav (el sonido que reproduce «Reproducir»).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>El formato de la exportación: png, svg, pdf, csv o wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Cómo muestra la gráfica una imagen exportada: screen, como la ventana (por omisión), o report, sobre blanco con ejes, marcas y leyenda. Sin --export, el estilo con el que empieza el menú Ver de la ventana. El estilo de los widgets de Qt es -style=NOMBRE (con el signo igual) o QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>El tamaño de la imagen exportada en píxeles, como 969x600 (el del estilo informe por omisión; el del estilo pantalla es el del área de la gráfica, 969x417), en puntos para un PDF; para un PDF en estilo informe también una página apaisada: a4 (por omisión), a3, a5, letter o legal, o milímetros como 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Relación de píxeles de un PNG exportado, de 1 a 4 (por omisión 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Reproduce el sonido de la gráfica (como --export lo escribe en un .wav) sin abrir ninguna ventana, y termina cuando acaba.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Traza cada curva tal como es en realidad, como Ver &gt; Curva exacta: en cada columna de píxeles, el intervalo que recorre durante el tiempo de esa columna, en lugar de segmentos entre sus muestras (20 por segundo, muy pocas para una onda de 10 Hz o más). Un CSV exportado recibe estos intervalos en columnas propias.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Traza también la envolvente de la suma, discontinua, cuando se trazan las dos ondas, como Ver &gt; Envolvente; un CSV exportado la recibe en columnas propias.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Valor no válido para --%1: %2 (on u off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play y --export no pueden usarse juntos</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 es para una imagen o sus datos, no para el sonido</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 solo vale con --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style es para una imagen, no para el sonido</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Valor no válido para --style: %1 (screen o report; el estilo de los widgets de Qt es -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Valor no válido para --format: %1 (png, svg, pdf, csv o wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>La extensión de %1 no indica su formato: use .png, .svg, .pdf, .csv o .wav, o --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - necesita --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio es para una exportación PNG</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Valor no válido para --pixel-ratio: %1 (un número de 1 a 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 es para una imagen: PNG, SVG o PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Valor no válido para --style: %1 (screen o report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Valor no válido para --size: %1 (píxeles de 320x200 a 10000x10000, o para un PDF a4, a3, a5, letter, legal o milímetros como 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 es una página, para un PDF; indique el tamaño de una imagen en píxeles, como 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 es una página, para --style report; el tamaño del estilo pantalla va en píxeles</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 con --pixel-ratio %3 supera los %4 píxeles por lado</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference: no se puede abrir la ventana: no hay pantalla; --export no la necesita
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference: no se puede abrir la ventana: ninguna pantalla responde (%1); --export no la necesita
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference: la ventana no se puede abrir: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Un archivo de configuración (.wave), o una figura escrita por este programa (.png, .svg, .pdf, .wav), con que empezar: los campos, las casillas y las vistas que contiene, y después «Trazar». Las demás opciones dadas prevalecen sobre lo que contiene.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Solo un archivo de configuración a la vez: %1 y %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from y --to son para una imagen o sus datos, no para el sonido</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Valor no válido para --%1: %2 (segundos de 0 a 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>El intervalo de %1 a %2 s termina antes de empezar: --to debe ser posterior a --from</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>El intervalo de %1 a %2 s dura menos de 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>En el estilo informe, añade bajo la figura una segunda con las mismas curvas de T0 a T1 segundos, dentro del intervalo mostrado, con un corchete en el eje de tiempo de la primera donde se encuentra. En la ventana, muestra ese intervalo, como hace el zoom, con Ver &gt; Informe &gt; Detalle del intervalo mostrado activado. El detalle dura al menos 0.000001 s.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail es para una imagen en estilo informe, no para el sonido</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>En la ventana --detail es el intervalo mostrado: indíquelo sin --from ni --to</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Valor no válido para --detail: %1 (dos tiempos en segundos de 0 a 10, como 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>El detalle de %1 a %2 s termina antes de empezar: su segundo tiempo debe ser posterior al primero</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>El detalle de %1 a %2 s es más corto que 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>El detalle de %1 a %2 s no está dentro del intervalo mostrado, de %3 a %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail es para --style report: el estilo pantalla tiene un solo marco, el del intervalo mostrado</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Muestra el tiempo desde T segundos (por omisión 0 o la del archivo de configuración) hasta --to, como al ampliar en la ventana: en la ventana, en una imagen exportada en cualquiera de los dos estilos y en un CSV. El intervalo es de al menos 0.000001 s, dentro de 0 a 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Muestra el tiempo desde --from hasta T segundos (por omisión 10 o la del archivo de configuración).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>&amp;Dibujar en cada paso</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Dibujar en cada paso del número de un campo con la flecha arriba, la flecha abajo o la rueda del ratón</translation>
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
        <translation>Frecuencia (Hz):</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Frecuencia de la onda %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Amplitud:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Amplitud de la onda %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Trazar esta onda</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Trazar la onda %1</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Área de la gráfica</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Posición del puntero en las unidades de la gráfica</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Desfase (múltiplos de π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Desfase (múltiplos de π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulación de la interferencia de ondas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>Estilo &amp;pantalla</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Estilo &amp;informe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Terminar el programa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Guardar, copiar e imprimir la imagen tal como la muestra el área de la gráfica</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Guardar, copiar e imprimir la imagen sobre blanco, con ejes y leyenda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La versión y la licencia del programa</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Enviado a la impresora %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;La interferencia de dos ondas cosenoidales.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>La Licencia Pública General de GNU, versión 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Detalle del intervalo mostrado</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>Con zoom, guardar, copiar e imprimir el intervalo completo, con el intervalo mostrado en un segundo marco debajo</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>Curva e&amp;xacta</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>&amp;Envolvente</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>Poner &amp;marca</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>&amp;Quitar las marcas</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Trazar cada curva tal como es: el intervalo que ocupa en cada columna de píxeles</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Trazar la envolvente de la suma, discontinua</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Poner una marca donde estaba el puntero, o Mayús+clic en la gráfica; arrástrela o muévala con las flechas</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Quitar las marcas (Esc en el área de la gráfica)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>La envolvente es la de la suma: trace las dos ondas para verla.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Sin batido: la suma mantiene una amplitud de %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Batido: %1 Hz, periodo %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>una curva de color %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>la onda 1 en rojo</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>parte de la onda 1 en rojo</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>la onda 2 en verde</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>parte de la onda 2 en verde</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>su suma en blanco</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>parte de su suma en blanco</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Aún no hay nada trazado.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>de %1 a %2 segundos; en vertical de %3 abajo a %4 arriba</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>No hay nada trazado; %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation>Cada curva está trazada tal como es: su intervalo en cada columna de píxeles.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>La envolvente de la suma está trazada con línea discontinua.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>La marca %1 está en %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>Las marcas %1 en %2 s y %3 en %4 s están a %5 s una de otra, el periodo de %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>Las marcas %1 y %2 están las dos en %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Guardar datos…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Vista previa de impresión…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>No hay nada trazado: pulse antes «Trazar».</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Guardar la imagen como PNG o SVG, o como PDF</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Guardar la imagen como PNG o SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Guardar las muestras trazadas como CSV</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Guardar la imagen como una página PDF</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Imprimir la imagen en una página</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Ver la página antes de imprimirla</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>La %1 (%2) es demasiado grande: está fuera del intervalo de números con que trabaja este programa.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>La %1 es demasiado grande: multiplicada por pi está fuera del intervalo de números con que trabaja este programa.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>La %1 es 0, así que la gráfica no tendría altura. Introduzca una amplitud distinta de 0.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>Las amplitudes de las ondas 1 y 2 suman 0, así que la gráfica no tendría altura. Introduzca amplitudes cuya suma no sea 0.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>La %1 es demasiado pequeña para trazarla. Introduzca una amplitud mayor.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>Las amplitudes de las ondas 1 y 2 suman demasiado poco para trazarlas. Introduzca amplitudes cuya suma esté más lejos de 0.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>La %1 es demasiado grande para trazarla. Introduzca una amplitud menor.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Juntas, las amplitudes de las ondas 1 y 2 son demasiado grandes para trazarlas. Introduzca amplitudes menores.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>La %1 es demasiado grande: la onda no se puede calcular. Introduzca una frecuencia menor.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>La suma de las dos ondas es demasiado grande para trazarla. Introduzca amplitudes menores.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>frecuencia de la onda 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>amplitud de la onda 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>frecuencia de la onda 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>amplitud de la onda 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>diferencia de fase</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>Las ondas no se pueden trazar.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>La onda %1 (%2 Hz) es más rápida de lo que pueden mostrar 20 muestras por segundo; Ver ▸ Curva exacta la muestra tal como es.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>La onda %1 (%2 Hz) es más rápida de lo que pueden mostrar 20 muestras por segundo; --true-curve la muestra tal como es.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>Las ondas 1 (%1 Hz) y 2 (%2 Hz) son más rápidas de lo que pueden mostrar 20 muestras por segundo; Ver ▸ Curva exacta las muestra tal como son.</translation>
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
        <translation>Frecuencia de la onda 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitud de la onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Frecuencia de la onda 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitud de la onda 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1: «%2» se leyó como %3; el separador decimal es el punto</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Olvidar los archivos abiertos y guardados recientemente</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>envolvente de la suma</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Trazado con 20 muestras por segundo:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>las ondas de 10 Hz o más sufren aliasing;</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>trace la curva exacta.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source> Hz,</source>
        <extracomment>After a wave&apos;s frequency in the legend: &quot;wave 1: 2 Hz, amplitude 1&quot;.</extracomment>
        <translation> Hz,</translation>
    </message>
    <message>
        <source>amplitude </source>
        <extracomment>Before a wave&apos;s amplitude in the legend, the number following.</extracomment>
        <translation>amplitud </translation>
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
        <translation>suma</translation>
    </message>
    <message>
        <source>time (%1)</source>
        <extracomment>The report figure&apos;s time axis; %1 is the unit: s, ms or µs.</extracomment>
        <translation>tiempo (%1)</translation>
    </message>
    <message>
        <source>time − %2 s (%1)</source>
        <extracomment>The report figure&apos;s time axis, its ticks counted from a time far from 0; %1 is the unit (s, ms or µs), %2 that time in seconds: &quot;time − 5 s (µs)&quot;.</extracomment>
        <translation>tiempo − %2 s (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>no se pudieron escribir los datos</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>No se pudo guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, la figura para un informe (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, tal como lo muestra el área de la gráfica (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>No se puede imprimir: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>La impresora %1 no está disponible; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>La impresora %1 no aceptó la imagen; no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>La impresora %1 no aceptó la imagen (%2); no se imprimió nada.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Interferencia constructiva</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Interferencia destructiva</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Diapasones</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Aliasing</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Interferencia constructiva: dos ondas iguales en fase se suman en una onda el doble de alta.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Interferencia destructiva: desplace una onda medio ciclo (una diferencia de fase de 1, es decir, pi) y las dos se anulan: la suma es plana.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Pulsaciones: ondas de 1 Hz y 1,1 Hz entran y salen de fase, así que su suma crece y se desvanece; pulsa a la diferencia de las frecuencias, una vez cada diez segundos.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Diapasones: 440 Hz y 442 Hz son demasiado rápidos para verlos ciclo a ciclo, pero la curva exacta y la envolvente muestran el sonido que sube y baja dos veces por segundo, la pulsación que un músico elimina al afinar.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Aliasing: dibujada con 20 muestras por segundo, la onda de 21 Hz parece igual que la de 1 Hz a su lado, solo que más alta; Ver ▸ Curva exacta la muestra como es en realidad.</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Save Setup…</source>
        <translation>Guardar la configuración…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Abrir un archivo de configuración, o una figura guardada por este programa, y dibujarla</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Guardar los últimos valores dibujados y las vistas en un archivo de configuración para volver a abrirlo</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>Se abrió %1</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Configuraciones y figuras de este programa (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>Archivos de configuración (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>Archivo de configuración (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>Se abrió %1. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>No se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>%1 ocupa más de %2 MB, demasiado para leerlo como configuración de este programa.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>%1 no es una configuración: contiene datos binarios, no texto.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>%1 no es una configuración de este programa: su primera línea no dice &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>%1 está incompleto: falta su línea final &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1: línea %2: hay texto después de la línea final &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1: línea %2: esta no es una línea de la forma &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1: línea %2: %3 aparece dos veces.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1: línea %2: &quot;%3&quot; no es un valor válido para %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1: línea %2: el valor de %3 tiene una barra invertida que no inicia ninguna secuencia de escape (\\, \n, \r, \t, \s o \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1: línea %2: el texto de %3 tiene más de %4 caracteres.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>%1 no contiene ninguna configuración de este programa.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>%1 es una configuración de una versión posterior (%2); esta versión lee lo que conoce de ella.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1: línea %2: esta versión no conoce %3; la línea se ignora.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1: el intervalo de %2 a %3 s no se puede mostrar: debe terminar después de empezar y durar al menos 0.000001 s.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;onido</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Guardar sonido…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Reproducido hasta el final</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>No hay nada trazado: pulse antes «Trazar».</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Detener el sonido</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Reproducir como sonido las ondas trazadas</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>No se está reproduciendo nada.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Guardar las ondas trazadas como sonido WAV</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Conectando con el servidor de sonido…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Detenido: la gráfica se ha vuelto a trazar</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Guardar sonido</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Sonido WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Nada que reproducir: no hay ninguna onda elegida</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Nada que guardar: no hay ninguna onda elegida</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>No reproducido: ningún desplazamiento común lleva las frecuencias al intervalo audible (20 Hz a 20 kHz), porque están demasiado separadas o son demasiado altas</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>No guardado: ningún desplazamiento común lleva las frecuencias al intervalo audible (20 Hz a 20 kHz), porque están demasiado separadas o son demasiado altas</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Reproduciendo silencio: las amplitudes son 0</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Silencio guardado: las amplitudes son 0</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Reproduciendo silencio: las dos ondas se anulan</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Silencio guardado: las dos ondas se anulan</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Reproducido %1 Hz más agudo para que se oiga; los batidos son los de la gráfica</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Reproducido %1 Hz más agudo para que se oiga</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Guardado %1 Hz más agudo para que se oiga; los batidos son los de la gráfica</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Guardado %1 Hz más agudo para que se oiga</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Reproducido %1 Hz más grave para que se oiga; los batidos son los de la gráfica</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Reproducido %1 Hz más grave para que se oiga</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Guardado %1 Hz más grave para que se oiga; los batidos son los de la gráfica</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Guardado %1 Hz más grave para que se oiga</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>No se puede reproducir: no se puede cargar el módulo de sonido del programa</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>No se puede reproducir: ningún servidor de sonido responde</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>No se puede reproducir: el servidor de sonido no tiene salida</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>No se puede reproducir: la salida de sonido rechaza el sonido mono de 16 bits a 48 kHz</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Reproducción interrumpida: el servidor de sonido ha desaparecido</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Reproducción interrumpida: el servidor de sonido dejó de aceptar el sonido</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>No se puede reproducir</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Reproduciendo la suma de las ondas 1 y 2, %1 Hz y %2 Hz, durante %3 s</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Reproduciendo la onda %1, %2 Hz, durante %3 s</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Reproduciendo durante %1 s</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>el módulo de audio es de otra versión</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Intervalo mostrado</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>Mostrando de %1 a %2 s, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>Muestra de %1 a %2 segundos, ampliado %3 veces.</translation>
    </message>
</context>
<context>
    <name>ZoomTool</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>Intervalo &amp;completo</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Mostrar la mitad del tiempo, en torno al centro (la rueda amplía y reduce en torno al puntero)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Mostrar el doble de tiempo, en torno al centro</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Mostrar los 10 segundos completos</translation>
    </message>
</context>
</TS>
