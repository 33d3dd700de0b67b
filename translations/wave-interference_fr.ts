<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>un fichier %1 ne s’écrit pas sur un terminal&#xa0;; redirigez-le vers un fichier ou un tube</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Fréquence de l’onde 1, en Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude de l’onde 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Fréquence de l’onde 2, en Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude de l’onde 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Déphasage de l’onde 2, en multiples de pi</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Trace deux ondes sinusoïdales (cosinus) et leur somme sur dix secondes&#xa0;: l’onde 1 en rouge, l’onde 2 en vert, la somme en blanc. Sans --export, ouvre la fenêtre, les champs remplis comme indiqué.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (par défaut %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Tracer l’onde 1&#xa0;: on ou off (par défaut on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Tracer l’onde 2&#xa0;: on ou off (par défaut on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Appuie sur «&#xa0;Tracer&#xa0;» dès que la fenêtre est affichée.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Écrit le tracé dans FICHIER (ou sur la sortie standard pour -) sans ouvrir de fenêtre, puis s’arrête. Le format vient de l’extension&#xa0;: .png, .svg, .pdf, .csv ou .wav (le son que «&#xa0;Écouter&#xa0;» fait entendre).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>Le format de l’export&#xa0;: png, svg, pdf, csv ou wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Comment une image exportée montre le tracé&#xa0;: screen, comme la fenêtre (par défaut), ou report, sur fond blanc avec axes, graduations et légende. Sans --export, le style dans lequel démarre le menu Affichage de la fenêtre. Le style des widgets de Qt se choisit par -style=NOM (avec le signe égal) ou QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>La taille de l’image exportée en pixels, par exemple 969x600 (celle par défaut du style rapport&#xa0;; celle du style écran est celle de la zone de tracé, 969x417), en points pour un PDF&#xa0;; pour un PDF en style rapport, aussi une page à l’italienne&#xa0;: a4 (par défaut), a3, a5, letter ou legal, ou des millimètres comme 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Rapport de pixels d’un PNG exporté, de 1 à 4 (par défaut 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Fait entendre le son du tracé (tel que --export l’écrit dans un .wav) sans ouvrir de fenêtre, et s’arrête quand il est fini.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Trace chaque courbe telle qu’elle est vraiment, comme Affichage &gt; Courbe exacte&#xa0;: dans chaque colonne de pixels, l’intervalle qu’elle parcourt pendant le temps de cette colonne, au lieu de segments entre ses échantillons (20 par seconde, trop peu pour une onde de 10 Hz ou plus). Un CSV exporté reçoit ces intervalles dans des colonnes à part.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Trace aussi l’enveloppe de la somme, en pointillés, quand les deux ondes sont tracées, comme Affichage &gt; Enveloppe&#xa0;; un CSV exporté la reçoit dans des colonnes à part.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Valeur non valable pour --%1&#xa0;: %2 (on ou off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play et --export ne peuvent pas être employés ensemble</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 s’applique à une image ou à ses données, pas au son</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 ne s’emploie qu’avec --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style s’applique à une image, pas au son</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Valeur non valable pour --style&#xa0;: %1 (screen ou report&#xa0;; le style des widgets de Qt est -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export demande un nom de fichier</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Valeur non valable pour --format&#xa0;: %1 (png, svg, pdf, csv ou wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>L’extension de %1 ne dit pas son format&#xa0;: employez .png, .svg, .pdf, .csv ou .wav, ou --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - demande --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio s’applique à un export PNG</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Valeur non valable pour --pixel-ratio&#xa0;: %1 (un nombre de 1 à 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 s’applique à une image&#xa0;: PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Valeur non valable pour --style&#xa0;: %1 (screen ou report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Valeur non valable pour --size&#xa0;: %1 (des pixels de 320x200 à 10000x10000, ou pour un PDF a4, a3, a5, letter, legal ou des millimètres comme 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 est une page, pour un PDF&#xa0;; donnez la taille d’une image en pixels, par exemple 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 est une page, pour --style report&#xa0;; la taille du style écran se donne en pixels</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 avec --pixel-ratio %3 dépasse %4 pixels de côté</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference&#xa0;: impossible d’ouvrir la fenêtre&#xa0;: il n’y a pas d’affichage&#xa0;; --export n’en a pas besoin
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference&#xa0;: impossible d’ouvrir la fenêtre&#xa0;: aucun affichage ne répond (%1)&#xa0;; --export n’en a pas besoin
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference&#xa0;: la fenêtre ne peut pas être ouverte&#xa0;: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Un fichier de réglages (.wave), ou une figure écrite par ce programme (.png, .svg, .pdf, .wav), comme point de départ&#xa0;: les champs, les cases à cocher et l’affichage tels que ce fichier les donne, puis «&#xa0;Tracer&#xa0;». Les options données en plus priment sur son contenu.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Un seul fichier de réglages à la fois&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from et --to s’appliquent à une image ou à ses données, pas au son</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Valeur non valable pour --%1&#xa0;: %2 (des secondes de 0 à 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>La plage de %1 à %2 s finit avant de commencer&#xa0;: --to doit venir après --from</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>La plage de %1 à %2 s est plus courte que 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>Dans le style rapport, ajoute sous la figure une seconde figure des mêmes courbes de T0 à T1 secondes, dans la plage affichée, avec un crochet sur l’axe du temps de la première à l’endroit où elle se trouve. Dans la fenêtre, affiche cette plage, comme le fait le zoom, avec Affichage &gt; Rapport &gt; Détail de la plage affichée activé. Le détail dure au moins 0.000001 s.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail s’applique à une image en style rapport, pas au son</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>Dans la fenêtre, --detail est la plage affichée : donnez-le sans --from ni --to</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Valeur non valide pour --detail : %1 (deux instants en secondes de 0 à 10, par exemple 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>Le détail de %1 à %2 s finit avant de commencer : son second instant doit venir après le premier</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>Le détail de %1 à %2 s est plus court que 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>Le détail de %1 à %2 s n’est pas dans la plage affichée, de %3 à %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail s’applique à --style report : le style écran n’a qu’un cadre, celui de la plage affichée</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Affiche le temps de T secondes (par défaut 0 ou celle du fichier de réglages) à --to, comme le fait le zoom dans la fenêtre&#xa0;: dans la fenêtre, dans une image exportée dans l’un ou l’autre style et dans un CSV. La plage dure au moins 0.000001 s et reste comprise entre 0 et 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Affiche le temps de --from à T secondes (par défaut 10 ou celle du fichier de réglages).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>Tracer à chaque &amp;pas</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Tracer à chaque pas du nombre d&apos;un champ avec la flèche haut, la flèche bas ou la molette</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Wave %1</source>
        <translation>Onde %1</translation>
    </message>
    <message>
        <source>Frequency (Hz) :</source>
        <translation>Fréquence (Hz)&#xa0;:</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Fréquence de l’onde %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Amplitude&#xa0;:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Amplitude de l’onde %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Tracer cette onde</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Tracer l’onde %1</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Zone de tracé</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Position du pointeur dans les unités du tracé</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Déphasage (multiples de π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Déphasage (en multiples de π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulation de l’interférence de deux ondes</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>Style &amp;écran</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Style &amp;rapport</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Enregistrer, copier et imprimer l’image telle que la zone de tracé la montre</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Enregistrer, copier et imprimer l’image sur fond blanc, avec axes et légende</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>La version et la licence du programme</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Envoyé à l’imprimante %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;L’interférence de deux ondes sinusoïdales.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>La licence publique générale GNU (GPL), version 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Détail de la plage affichée</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>Ra&amp;pport</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>En zoom, enregistrer, copier et imprimer toute la plage, avec la plage affichée dans un second cadre en dessous</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>&amp;Courbe exacte</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>&amp;Enveloppe</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>Poser un &amp;repère</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>E&amp;ffacer les repères</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Tracer chaque courbe exactement&#xa0;: l’intervalle qu’elle parcourt dans chaque colonne de pixels</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Tracer l’enveloppe de la somme, en pointillés</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Poser un repère là où était le pointeur, ou Maj+clic sur le tracé&#xa0;; faites-le glisser ou déplacez-le avec les flèches</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Enlever les repères (Échap dans la zone de tracé)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>L’enveloppe est celle de la somme&#xa0;: tracez les deux ondes pour la voir.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Pas de battement&#xa0;: la somme garde une amplitude de %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Battement&#xa0;: %1 Hz, période %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>une courbe de couleur %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>l’onde 1 en rouge</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>une partie de l’onde 1 en rouge</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>l’onde 2 en vert</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>une partie de l’onde 2 en vert</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>leur somme en blanc</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>une partie de leur somme en blanc</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Rien n’est encore tracé.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>de %1 à %2 secondes&#xa0;; verticalement de %3 en bas à %4 en haut</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>Rien n’est tracé&#xa0;; %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>Each curve is drawn as it is: its range in each column of pixels.</source>
        <translation>Chaque courbe est tracée exactement&#xa0;: son intervalle dans chaque colonne de pixels.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>L’enveloppe de la somme est tracée en pointillés.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>Le repère %1 est à %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>Les repères %1 à %2 s et %3 à %4 s sont distants de %5 s, la période de %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>Les repères %1 et %2 sont tous deux à %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Enregistrer les données…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Rien n’est tracé&#xa0;: appuyez d’abord sur «&#xa0;Tracer&#xa0;».</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Enregistrer l’image en PNG ou en SVG, ou en PDF</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Enregistrer l’image en PNG ou en SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copier l’image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Enregistrer les échantillons tracés en CSV</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Enregistrer l’image sur une page PDF</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Imprimer l’image sur une page</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Voir la page avant de l’imprimer</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>Valeur trop grande pour %1 (%2)&#xa0;: elle dépasse les nombres avec lesquels ce programme peut calculer.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>Valeur trop grande pour %1&#xa0;: multipliée par pi, elle dépasse les nombres avec lesquels ce programme peut calculer.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>Valeur nulle pour %1&#xa0;: le tracé n’aurait pas de hauteur. Entrez une amplitude non nulle.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>Les amplitudes des ondes 1 et 2 ont une somme nulle&#xa0;: le tracé n’aurait pas de hauteur. Entrez des amplitudes dont la somme n’est pas nulle.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>Valeur trop petite pour %1&#xa0;: rien ne pourrait être tracé. Entrez une amplitude plus grande.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>La somme des amplitudes des ondes 1 et 2 est trop petite pour être tracée. Entrez des amplitudes dont la somme est plus éloignée de 0.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>Valeur trop grande pour %1&#xa0;: le tracé est impossible. Entrez une amplitude plus petite.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Ensemble, les amplitudes des ondes 1 et 2 sont trop grandes pour être tracées. Entrez des amplitudes plus petites.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>Valeur trop grande pour %1&#xa0;: l’onde ne peut pas être calculée. Entrez une fréquence plus petite.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>La somme des deux ondes est trop grande pour être tracée. Entrez des amplitudes plus petites.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>la fréquence de l’onde 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>l’amplitude de l’onde 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>la fréquence de l’onde 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>l’amplitude de l’onde 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>le déphasage</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>Les ondes ne peuvent pas être tracées.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>L’onde %1 (%2 Hz) est trop rapide pour 20 échantillons par seconde&#xa0;; Affichage ▸ Courbe exacte la montre telle qu’elle est.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>L’onde %1 (%2 Hz) est trop rapide pour 20 échantillons par seconde&#xa0;; --true-curve la montre telle qu’elle est.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>Les ondes 1 (%1 Hz) et 2 (%2 Hz) sont trop rapides pour 20 échantillons par seconde&#xa0;; Affichage ▸ Courbe exacte les montre telles qu’elles sont.</translation>
    </message>
    <message>
        <source>%1: %2 s</source>
        <translation>%1&#xa0;: %2 s</translation>
    </message>
    <message>
        <source>Δt: %1 s</source>
        <translation>Δt&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>1/Δt: %1 Hz</source>
        <translation>1/Δt&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <source>Frequency of wave 1</source>
        <translation>Fréquence de l’onde 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude de l’onde 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Fréquence de l’onde 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude de l’onde 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Déphasage</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» a été lu comme %3&#xa0;; le séparateur décimal est le point</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Oublier les fichiers ouverts et enregistrés récemment</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>enveloppe de la somme</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Tracé à partir de 20 échantillons par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>les ondes de 10 Hz ou plus sont repliées (aliasing)&#xa0;;</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>tracez la courbe exacte.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source> Hz,</source>
        <extracomment>After a wave&apos;s frequency in the legend: &quot;wave 1: 2 Hz, amplitude 1&quot;.</extracomment>
        <translation> Hz,</translation>
    </message>
    <message>
        <source>amplitude </source>
        <extracomment>Before a wave&apos;s amplitude in the legend, the number following.</extracomment>
        <translation>amplitude </translation>
    </message>
    <message>
        <source>wave 1</source>
        <translation>onde 1</translation>
    </message>
    <message>
        <source>wave 2</source>
        <translation>onde 2</translation>
    </message>
    <message>
        <source>phase </source>
        <extracomment>Before wave 2&apos;s phase difference in the legend: &quot;phase 0.5 π&quot;.</extracomment>
        <translation>phase </translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somme</translation>
    </message>
    <message>
        <source>time (%1)</source>
        <extracomment>The report figure&apos;s time axis; %1 is the unit: s, ms or µs.</extracomment>
        <translation>temps (%1)</translation>
    </message>
    <message>
        <source>time − %2 s (%1)</source>
        <extracomment>The report figure&apos;s time axis, its ticks counted from a time far from 0; %1 is the unit (s, ms or µs), %2 that time in seconds: &quot;time − 5 s (µs)&quot;.</extracomment>
        <translation>temps − %2 s (%1)</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the data could not be written</source>
        <translation>les données n’ont pas pu être écrites</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, la figure pour un compte rendu (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, tel que la zone de tracé le montre (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>L’impression n’est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>L’imprimante %1 n’est pas disponible&#xa0;; rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>L’imprimante %1 n’a pas accepté l’image&#xa0;; rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>L’imprimante %1 n’a pas accepté l’image (%2)&#xa0;; rien n’a été imprimé.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Interférence constructive</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Interférence destructive</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Battements</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Diapasons</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Repliement de spectre</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Interférence constructive : deux ondes égales en phase s’additionnent en une onde deux fois plus haute.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Interférence destructive : décalez une onde d’une demi-période (un déphasage de 1, soit pi) et les deux s’annulent : la somme est plate.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Battements : des ondes de 1 Hz et 1,1 Hz se mettent en phase puis se déphasent, si bien que leur somme enfle et s’éteint ; elle bat à la différence des fréquences, une fois toutes les dix secondes.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Diapasons : 440 Hz et 442 Hz sont bien trop rapides pour être vus période par période, mais la courbe exacte et l’enveloppe montrent le son qui enfle et faiblit deux fois par seconde, le battement qu’un musicien fait disparaître en accordant.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Repliement : tracée à partir de 20 échantillons par seconde, l’onde de 21 Hz ressemble à l’onde de 1 Hz à côté, en plus haute ; Affichage ▸ Courbe exacte la montre telle qu’elle est.</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Save Setup…</source>
        <translation>Enregistrer les réglages…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Ouvrir un fichier de réglages, ou une figure enregistrée par ce programme, et la tracer</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Enregistrer les dernières valeurs tracées et les vues dans un fichier de réglages à rouvrir</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Réglages et figures de ce programme (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>Fichiers de réglages (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>Fichier de réglages (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 ouvert. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Impossible de lire %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>%1 dépasse %2 Mo&#xa0;: c’est trop volumineux pour y lire des réglages de ce programme.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>%1 n’est pas un fichier de réglages&#xa0;: il contient des données binaires, pas du texte.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>%1 n’est pas un fichier de réglages de ce programme&#xa0;: sa première ligne n’est pas &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>%1 est tronqué&#xa0;: sa ligne finale &quot;end&quot; manque.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: il y a du texte après la ligne finale &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: ce n’est pas une ligne de la forme &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3 est donné deux fois.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: &quot;%3&quot; n’est pas une valeur possible pour %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: la valeur de %3 contient une barre oblique inverse qui ne commence aucune séquence d’échappement (\\, \n, \r, \t, \s ou \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: le texte de %3 dépasse %4 caractères.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>%1 ne contient aucun réglage de ce programme.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>%1 contient des réglages d’une version plus récente (%2)&#xa0;; seul ce que cette version en connaît est lu.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3 n’est pas connu de cette version et est ignoré.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1&#xa0;: la plage de %2 à %3 s ne peut pas être affichée&#xa0;: elle doit finir après avoir commencé et durer au moins 0.000001 s.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Enregistrer le son…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Écouté jusqu’au bout</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Rien n’est tracé&#xa0;: appuyez d’abord sur «&#xa0;Tracer&#xa0;».</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Arrêter le son</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Écouter les ondes tracées sous forme de son</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>Aucun son n’est joué.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Enregistrer les ondes tracées en son WAV</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Connexion au serveur de son…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Arrêté&#xa0;: le tracé a été refait</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Son WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Rien à écouter&#xa0;: aucune onde n’est choisie</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Rien à enregistrer&#xa0;: aucune onde n’est choisie</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Non joué&#xa0;: aucun décalage commun n’amène les fréquences dans le domaine audible (20 Hz à 20 kHz), car elles sont trop éloignées ou trop grandes</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Non enregistré&#xa0;: aucun décalage commun n’amène les fréquences dans le domaine audible (20 Hz à 20 kHz), car elles sont trop éloignées ou trop grandes</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Silence joué&#xa0;: les amplitudes sont nulles</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Silence enregistré&#xa0;: les amplitudes sont nulles</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Silence joué&#xa0;: les deux ondes s’annulent</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Silence enregistré&#xa0;: les deux ondes s’annulent</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Joué %1 Hz plus haut pour être audible&#xa0;; les battements sont ceux du tracé</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Joué %1 Hz plus haut pour être audible</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Enregistré %1 Hz plus haut pour être audible&#xa0;; les battements sont ceux du tracé</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Enregistré %1 Hz plus haut pour être audible</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Joué %1 Hz plus bas pour être audible&#xa0;; les battements sont ceux du tracé</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Joué %1 Hz plus bas pour être audible</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Enregistré %1 Hz plus bas pour être audible&#xa0;; les battements sont ceux du tracé</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Enregistré %1 Hz plus bas pour être audible</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>Impossible de jouer le son&#xa0;: le module de son du programme ne peut pas être chargé</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>Impossible de jouer le son&#xa0;: aucun serveur de son ne répond</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>Impossible de jouer le son&#xa0;: le serveur de son n’a pas de sortie</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>Impossible de jouer le son&#xa0;: la sortie refuse le son mono 16 bits à 48 kHz</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Son interrompu&#xa0;: le serveur de son a disparu</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Son interrompu&#xa0;: le serveur de son ne prend plus le son</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>Impossible de jouer le son</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Lecture de la somme des ondes 1 et 2, %1 Hz et %2 Hz, pendant %3 s</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Lecture de l’onde %1, %2 Hz, pendant %3 s</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Lecture pendant %1 s</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>le module audio est d’une autre version</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Plage affichée</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>Affiché&#xa0;: %1 à %2 s, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>On y voit la plage de %1 à %2 secondes, agrandie %3 fois.</translation>
    </message>
</context>
<context>
    <name>ZoomTool</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>&amp;Toute la plage</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Afficher la moitié du temps, autour du milieu (la molette zoome autour du pointeur)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Afficher deux fois plus de temps, autour du milieu</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Afficher la totalité des 10 secondes</translation>
    </message>
</context>
</TS>
