<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>a %1 is not written to a terminal; redirect it to a file or a pipe</source>
        <translation>um arquivo %1 não é escrito em um terminal; redirecione-o para um arquivo ou um pipe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Frequency of wave 1 in Hz</source>
        <translation>Frequência da onda 1, em Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude da onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2 in Hz</source>
        <translation>Frequência da onda 2, em Hz</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude da onda 2</translation>
    </message>
    <message>
        <source>Phase difference of wave 2, in multiples of pi</source>
        <translation>Diferença de fase da onda 2, em múltiplos de pi</translation>
    </message>
    <message>
        <source>Plots two cosine waves and their sum over ten seconds: wave 1 in red, wave 2 in green, the sum in white. Without --export it opens the window, with the fields preset as given.</source>
        <translation>Traça duas ondas cossenoidais e a soma delas ao longo de dez segundos: a onda 1 em vermelho, a onda 2 em verde, a soma em branco. Sem --export, abre a janela com os campos preenchidos como indicado.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source> (default %1).</source>
        <extracomment>After a field option&apos;s description in --help; %1 is the default value.</extracomment>
        <translation> (padrão %1).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Plot wave 1: on or off (default on).</source>
        <translation>Traçar a onda 1: on ou off (padrão on).</translation>
    </message>
    <message>
        <source>Plot wave 2: on or off (default on).</source>
        <translation>Traçar a onda 2: on ou off (padrão on).</translation>
    </message>
    <message>
        <source>Press Plot once the window is shown.</source>
        <translation>Pressiona “Traçar” assim que a janela aparece.</translation>
    </message>
    <message>
        <source>Write the plot to FILE (or standard output for -) without opening a window, and exit. The format comes from the extension: .png, .svg, .pdf, .csv or .wav (the sound Play plays).</source>
        <translation>Grava o gráfico em ARQUIVO (ou na saída padrão, para -) sem abrir janela, e termina. O formato vem da extensão: .png, .svg, .pdf, .csv ou .wav (o som que “Tocar” toca).</translation>
    </message>
    <message>
        <source>The format of the export: png, svg, pdf, csv or wav.</source>
        <translation>O formato da exportação: png, svg, pdf, csv ou wav.</translation>
    </message>
    <message>
        <source>How an exported image shows the plot: screen, as the window does (the default), or report, on white with axes, ticks and a legend. Without --export, the style the window&apos;s View starts in. Qt&apos;s widget style is -style=NAME (with the equals sign) or QT_STYLE_OVERRIDE.</source>
        <translation>Como uma imagem exportada mostra o gráfico: screen, como a janela (o padrão), ou report, em fundo branco com eixos, marcas e legenda. Sem --export, o estilo com que o menu Exibir da janela começa. O estilo de widgets do Qt é -style=NOME (com o sinal de igual) ou QT_STYLE_OVERRIDE.</translation>
    </message>
    <message>
        <source>The exported image&apos;s size in pixels, such as 969x600 (the report style&apos;s default; the screen style&apos;s is the plot area&apos;s, 969x417), in points for a PDF; for a PDF in the report style also a page, landscape: a4 (its default), a3, a5, letter or legal, or millimetres such as 210x297mm.</source>
        <translation>O tamanho da imagem exportada em pixels, como 969x600 (o padrão do estilo relatório; o do estilo tela é o da área do gráfico, 969x417), em pontos para um PDF; para um PDF no estilo relatório, também uma página em paisagem: a4 (o padrão), a3, a5, letter ou legal, ou milímetros como 210x297mm.</translation>
    </message>
    <message>
        <source>Device pixel ratio of an exported PNG, from 1 to 4 (default 1).</source>
        <translation>Razão de pixels de um PNG exportado, de 1 a 4 (padrão 1).</translation>
    </message>
    <message>
        <source>Play the sound of the plot (as --export writes to a .wav) without opening a window, and exit when it has ended.</source>
        <translation>Toca o som do gráfico (como --export o grava em um .wav) sem abrir janela, e termina quando ele acaba.</translation>
    </message>
    <message>
        <source>Draw each curve as it really is, as View &gt; True Curve does: in every pixel column, the range it takes over that column&apos;s time, instead of lines between its samples (20 a second, too few for a wave of 10 Hz or more). An exported CSV gets these ranges as columns of its own.</source>
        <translation>Traça cada curva como ela realmente é, como Exibir &gt; Curva exata: em cada coluna de pixels, o intervalo que ela percorre no tempo dessa coluna, em vez de segmentos entre suas amostras (20 por segundo, poucas demais para uma onda de 10 Hz ou mais). Um CSV exportado recebe esses intervalos em colunas próprias.</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum too, dashed, when both waves are plotted, as View &gt; Envelope does; an exported CSV gets it as columns of its own.</source>
        <translation>Traça também a envoltória da soma, tracejada, quando as duas ondas são traçadas, como Exibir &gt; Envoltória; um CSV exportado a recebe em colunas próprias.</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (on or off)</source>
        <translation>Valor inválido para --%1: %2 (on ou off)</translation>
    </message>
    <message>
        <source>--play and --export cannot be used together</source>
        <translation>--play e --export não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--%1 is for a picture or its data, not the sound</source>
        <translation>--%1 é para uma imagem ou seus dados, não para o som</translation>
    </message>
    <message>
        <source>--%1 is for --export</source>
        <translation>--%1 só vale com --export</translation>
    </message>
    <message>
        <source>--style is for a picture, not the sound</source>
        <translation>--style é para uma imagem, não para o som</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report; Qt&apos;s widget style is -style=%1)</source>
        <translation>Valor inválido para --style: %1 (screen ou report; o estilo de widgets do Qt é -style=%1)</translation>
    </message>
    <message>
        <source>--export needs a file name</source>
        <translation>--export precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>Invalid value for --format: %1 (png, svg, pdf, csv or wav)</source>
        <translation>Valor inválido para --format: %1 (png, svg, pdf, csv ou wav)</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1 from its extension: use .png, .svg, .pdf, .csv or .wav, or --format</source>
        <translation>Não é possível saber o formato de %1 pela extensão: use .png, .svg, .pdf, .csv ou .wav, ou --format</translation>
    </message>
    <message>
        <source>--export - needs --format</source>
        <translation>--export - precisa de --format</translation>
    </message>
    <message>
        <source>--pixel-ratio is for a PNG export</source>
        <translation>--pixel-ratio é para uma exportação PNG</translation>
    </message>
    <message>
        <source>Invalid value for --pixel-ratio: %1 (a number from 1 to 4)</source>
        <translation>Valor inválido para --pixel-ratio: %1 (um número de 1 a 4)</translation>
    </message>
    <message>
        <source>--%1 is for an image: PNG, SVG or PDF</source>
        <translation>--%1 é para uma imagem: PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>Invalid value for --style: %1 (screen or report)</source>
        <translation>Valor inválido para --style: %1 (screen ou report)</translation>
    </message>
    <message>
        <source>Invalid value for --size: %1 (pixels from 320x200 to 10000x10000, or for a PDF a4, a3, a5, letter, legal or millimetres such as 210x297mm)</source>
        <translation>Valor inválido para --size: %1 (pixels de 320x200 a 10000x10000, ou para um PDF a4, a3, a5, letter, legal ou milímetros como 210x297mm)</translation>
    </message>
    <message>
        <source>--size %1 is a page, for a PDF; give an image&apos;s size in pixels, such as 969x600</source>
        <translation>--size %1 é uma página, para um PDF; informe o tamanho de uma imagem em pixels, como 969x600</translation>
    </message>
    <message>
        <source>--size %1 is a page, for --style report; the screen style&apos;s size is in pixels</source>
        <translation>--size %1 é uma página, para --style report; o tamanho do estilo tela é em pixels</translation>
    </message>
    <message>
        <source>--size %1x%2 at --pixel-ratio %3 is over %4 pixels a side</source>
        <translation>--size %1x%2 com --pixel-ratio %3 passa de %4 pixels de lado</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: there is no display; --export needs none
</source>
        <translation>wave-interference: não é possível abrir a janela: não há tela; --export não precisa de uma
</translation>
    </message>
    <message>
        <source>wave-interference: cannot open the window: no display answers (%1); --export needs none
</source>
        <translation>wave-interference: não é possível abrir a janela: nenhuma tela responde (%1); --export não precisa de uma
</translation>
    </message>
    <message>
        <source>wave-interference: the window cannot be opened: %1
</source>
        <translation>wave-interference: a janela não pode ser aberta: %1
</translation>
    </message>
    <message>
        <source>A setup file (.wave), or a figure this program wrote (.png, .svg, .pdf, .wav), to start from: the fields, the check boxes and the views as it gives them, then Plot. Options given with it override it.</source>
        <translation>Um arquivo de configuração (.wave), ou uma figura gravada por este programa (.png, .svg, .pdf, .wav), para começar: os campos, as caixas de seleção e os modos de exibição que contém, e depois “Traçar”. As demais opções dadas prevalecem sobre o que ele contém.</translation>
    </message>
    <message>
        <source>One setup file at a time: %1 and %2</source>
        <translation>Só um arquivo de configuração por vez: %1 e %2</translation>
    </message>
    <message>
        <source>--from and --to are for a picture or its data, not the sound</source>
        <translation>--from e --to são para uma imagem ou seus dados, não para o som</translation>
    </message>
    <message>
        <source>Invalid value for --%1: %2 (seconds from 0 to 10)</source>
        <translation>Valor inválido para --%1: %2 (segundos de 0 a 10)</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s ends before it begins: --to must be after --from</source>
        <translation>O intervalo de %1 a %2 s termina antes de começar: --to deve ser posterior a --from</translation>
    </message>
    <message>
        <source>The span from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>O intervalo de %1 a %2 s dura menos de 0.000001 s</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name and its options.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>In the report style, add under the figure a second one of the same curves from T0 to T1 seconds, within the span shown, with a bracket on the first one&apos;s time axis where it lies. In the window, show that span, as zooming does, with View &gt; Report &gt; Detail of the Span Shown on. The detail is at least 0.000001 s.</source>
        <translation>No estilo relatório, acrescenta sob a figura uma segunda com as mesmas curvas de T0 a T1 segundos, dentro do intervalo exibido, com um colchete no eixo do tempo da primeira onde ela fica. Na janela, mostra esse intervalo, como faz o zoom, com Exibir &gt; Relatório &gt; Detalhe do intervalo exibido ativado. O detalhe dura pelo menos 0.000001 s.</translation>
    </message>
    <message>
        <source>--detail is for a picture in the report style, not the sound</source>
        <translation>--detail é para uma imagem no estilo relatório, não para o som</translation>
    </message>
    <message>
        <source>In the window --detail is the span shown: give it without --from and --to</source>
        <translation>Na janela --detail é o intervalo exibido: informe-o sem --from e --to</translation>
    </message>
    <message>
        <source>Invalid value for --detail: %1 (two times in seconds from 0 to 10, such as 0.5:0.52)</source>
        <translation>Valor inválido para --detail: %1 (dois tempos em segundos de 0 a 10, como 0.5:0.52)</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s ends before it begins: its second time must be after its first</source>
        <translation>O detalhe de %1 a %2 s termina antes de começar: seu segundo tempo deve ser posterior ao primeiro</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is narrower than 0.000001 s</source>
        <translation>O detalhe de %1 a %2 s é mais curto que 0.000001 s</translation>
    </message>
    <message>
        <source>The detail from %1 to %2 s is not within the span shown, from %3 to %4 s</source>
        <translation>O detalhe de %1 a %2 s não está dentro do intervalo exibido, de %3 a %4 s</translation>
    </message>
    <message>
        <source>--detail is for --style report: the screen style has one frame, of the span shown</source>
        <translation>--detail é para --style report: o estilo tela tem um só quadro, o do intervalo exibido</translation>
    </message>
    <message>
        <source>Show the time from T seconds (default 0, or the setup file&apos;s) to --to, as zooming in the window does: in the window, an exported picture in either style and a CSV. The span is at least 0.000001 s within 0 to 10 s.</source>
        <translation>Mostra o tempo de T segundos (padrão 0 ou a do arquivo de configuração) até --to, como o zoom na janela: na janela, em uma imagem exportada em qualquer um dos estilos e em um CSV. O intervalo tem pelo menos 0.000001 s, dentro de 0 a 10 s.</translation>
    </message>
    <message>
        <source>Show the time from --from to T seconds (default 10, or the setup file&apos;s).</source>
        <translation>Mostra o tempo de --from até T segundos (padrão 10 ou a do arquivo de configuração).</translation>
    </message>
</context>
<context>
    <name>FieldStepper</name>
    <message>
        <source>&amp;Plot While Stepping</source>
        <translation>Desenhar a cada &amp;passo</translation>
    </message>
    <message>
        <source>Plot at each step of a field&apos;s number with Up, Down or the wheel</source>
        <translation>Desenhar a cada passo do número de um campo com a seta para cima, a seta para baixo ou a roda do mouse</translation>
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
        <translation>Frequência (Hz):</translation>
    </message>
    <message>
        <source>Wave %1 frequency (Hz)</source>
        <translation>Frequência da onda %1 (Hz)</translation>
    </message>
    <message>
        <source>Amplitude :</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Wave %1 amplitude</source>
        <translation>Amplitude da onda %1</translation>
    </message>
    <message>
        <source>Plot this wave</source>
        <translation>Traçar esta onda</translation>
    </message>
    <message>
        <source>Plot wave %1</source>
        <translation>Traçar a onda %1</translation>
    </message>
    <message>
        <source>Plot area</source>
        <translation>Área do gráfico</translation>
    </message>
    <message>
        <source>Pointer position in the plot&apos;s units</source>
        <translation>Posição do ponteiro nas unidades do gráfico</translation>
    </message>
    <message>
        <source>Phase difference (pi values) =</source>
        <translation>Dif. de fase (múltiplos de π) =</translation>
    </message>
    <message>
        <source>Phase difference (pi values)</source>
        <translation>Diferença de fase (múltiplos de π)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Traçar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Simulating Wave interference</source>
        <translation>Simulação da interferência de ondas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Screen Style</source>
        <translation>Estilo &amp;tela</translation>
    </message>
    <message>
        <source>&amp;Report Style</source>
        <translation>Estilo &amp;relatório</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Encerrar o programa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Save, copy and print the picture as the plot area shows it</source>
        <translation>Salvar, copiar e imprimir a imagem como a área do gráfico a mostra</translation>
    </message>
    <message>
        <source>Save, copy and print the picture on white, with axes and a legend</source>
        <translation>Salvar, copiar e imprimir a imagem em fundo branco, com eixos e legenda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>A versão e a licença do programa</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Enviado para a impressora %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;The interference of two cosine waves.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 %2&lt;/p&gt;&lt;p&gt;A interferência de duas ondas cossenoidais.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The GNU General Public License, version 3</source>
        <translation>A Licença Pública Geral GNU, versão 3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>&amp;Detail of the Span Shown</source>
        <translation>&amp;Detalhe do intervalo exibido</translation>
    </message>
    <message>
        <source>Re&amp;port</source>
        <translation>R&amp;elatório</translation>
    </message>
    <message>
        <source>Zoomed in, save, copy and print the whole span with the span shown in a second frame under it</source>
        <translation>Com zoom, salvar, copiar e imprimir o intervalo completo, com o intervalo exibido em um segundo quadro abaixo</translation>
    </message>
</context>
<context>
    <name>MeasuringView</name>
    <message>
        <source>&amp;True Curve</source>
        <translation>Curva e&amp;xata</translation>
    </message>
    <message>
        <source>&amp;Envelope</source>
        <translation>&amp;Envoltória</translation>
    </message>
    <message>
        <source>Place &amp;Marker</source>
        <translation>Colocar &amp;marcador</translation>
    </message>
    <message>
        <source>&amp;Clear Markers</source>
        <translation>&amp;Limpar marcadores</translation>
    </message>
    <message>
        <source>Draw each curve as it is: the range it takes in each column of pixels</source>
        <translation>Traçar cada curva como ela é: o intervalo que ocupa em cada coluna de pixels</translation>
    </message>
    <message>
        <source>Draw the envelope of the sum, dashed</source>
        <translation>Traçar a envoltória da soma, tracejada</translation>
    </message>
    <message>
        <source>Put down a marker where the pointer was, or Shift+click the plot; drag it or move it with the arrow keys</source>
        <translation>Colocar um marcador onde estava o ponteiro, ou Shift+clique no gráfico; arraste-o ou mova-o com as setas</translation>
    </message>
    <message>
        <source>Take the markers away (Escape in the plot area)</source>
        <translation>Retirar os marcadores (Esc na área do gráfico)</translation>
    </message>
    <message>
        <source>The envelope is the sum&apos;s: plot both waves to see it.</source>
        <translation>A envoltória é a da soma: trace as duas ondas para vê-la.</translation>
    </message>
    <message>
        <source>No beat: the sum keeps an amplitude of %1</source>
        <translation>Sem batimento: a soma mantém uma amplitude de %1</translation>
    </message>
    <message>
        <source>Beat: %1 Hz, period %2 s</source>
        <translation>Batimento: %1 Hz, período %2 s</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>a curve in the colour %1</source>
        <translation>uma curva na cor %1</translation>
    </message>
    <message>
        <source>wave 1 in red</source>
        <translation>a onda 1 em vermelho</translation>
    </message>
    <message>
        <source>part of wave 1 in red</source>
        <translation>parte da onda 1 em vermelho</translation>
    </message>
    <message>
        <source>wave 2 in green</source>
        <translation>a onda 2 em verde</translation>
    </message>
    <message>
        <source>part of wave 2 in green</source>
        <translation>parte da onda 2 em verde</translation>
    </message>
    <message>
        <source>their sum in white</source>
        <translation>a soma delas em branco</translation>
    </message>
    <message>
        <source>part of their sum in white</source>
        <translation>parte da soma delas em branco</translation>
    </message>
    <message>
        <source>Nothing is plotted yet.</source>
        <translation>Nada foi traçado ainda.</translation>
    </message>
    <message>
        <source>from %1 to %2 seconds; vertical range from %3 at the bottom to %4 at the top</source>
        <translation>de %1 a %2 segundos; na vertical de %3 embaixo a %4 em cima</translation>
    </message>
    <message>
        <source>Nothing is drawn; %1.</source>
        <translation>Nada está traçado; %1.</translation>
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
        <translation>Cada curva está traçada como é: seu intervalo em cada coluna de pixels.</translation>
    </message>
    <message>
        <source>The envelope of the sum is drawn dashed.</source>
        <translation>A envoltória da soma está tracejada.</translation>
    </message>
    <message>
        <source>Marker %1 is at %2 s.</source>
        <translation>O marcador %1 está em %2 s.</translation>
    </message>
    <message>
        <source>Markers %1 at %2 s and %3 at %4 s are %5 s apart, the period of %6 Hz.</source>
        <translation>Os marcadores %1 em %2 s e %3 em %4 s estão a %5 s um do outro, o período de %6 Hz.</translation>
    </message>
    <message>
        <source>Markers %1 and %2 are both at %3 s.</source>
        <translation>Os marcadores %1 e %2 estão ambos em %3 s.</translation>
    </message>
</context>
<context>
    <name>PlotMenu</name>
    <message>
        <source>Save Image…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Data…</source>
        <translation>Salvar dados…</translation>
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
        <translation>Visualizar impressão…</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nada foi traçado: pressione “Traçar” antes.</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image, or a PDF</source>
        <translation>Salvar a imagem como PNG ou SVG, ou como PDF</translation>
    </message>
    <message>
        <source>Save the picture as a PNG or SVG image</source>
        <translation>Salvar a imagem como PNG ou SVG</translation>
    </message>
    <message>
        <source>Copy the picture to the clipboard</source>
        <translation>Copiar a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Save the plotted samples as CSV</source>
        <translation>Salvar as amostras traçadas como CSV</translation>
    </message>
    <message>
        <source>Save the picture as a PDF page</source>
        <translation>Salvar a imagem como uma página PDF</translation>
    </message>
    <message>
        <source>Print the picture on one page</source>
        <translation>Imprimir a imagem em uma página</translation>
    </message>
    <message>
        <source>See the printed page before printing it</source>
        <translation>Ver a página antes de imprimi-la</translation>
    </message>
</context>
<context>
    <name>PlotMessage</name>
    <message>
        <source>The %1 (%2) is too large: it is beyond the range of numbers this program can work with.</source>
        <translation>A %1 (%2) é grande demais: está fora da faixa de números com que este programa trabalha.</translation>
    </message>
    <message>
        <source>The %1 is too large: multiplied by pi it is beyond the range of numbers this program can work with.</source>
        <translation>A %1 é grande demais: multiplicada por pi, fica fora da faixa de números com que este programa trabalha.</translation>
    </message>
    <message>
        <source>The %1 is 0, so the plot would have no height. Enter an amplitude other than 0.</source>
        <translation>A %1 é 0, então o gráfico não teria altura. Digite uma amplitude diferente de 0.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to 0, so the plot would have no height. Enter amplitudes whose sum is not 0.</source>
        <translation>As amplitudes das ondas 1 e 2 somam 0, então o gráfico não teria altura. Digite amplitudes cuja soma não seja 0.</translation>
    </message>
    <message>
        <source>The %1 is too small to plot. Enter a larger amplitude.</source>
        <translation>A %1 é pequena demais para ser traçada. Digite uma amplitude maior.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 add up to too little to plot. Enter amplitudes whose sum is further from 0.</source>
        <translation>As amplitudes das ondas 1 e 2 somam pouco demais para serem traçadas. Digite amplitudes cuja soma esteja mais longe de 0.</translation>
    </message>
    <message>
        <source>The %1 is too large to draw. Enter a smaller amplitude.</source>
        <translation>A %1 é grande demais para ser traçada. Digite uma amplitude menor.</translation>
    </message>
    <message>
        <source>The amplitudes of wave 1 and wave 2 together are too large to plot. Enter smaller amplitudes.</source>
        <translation>Juntas, as amplitudes das ondas 1 e 2 são grandes demais para serem traçadas. Digite amplitudes menores.</translation>
    </message>
    <message>
        <source>The %1 is too large: the wave cannot be computed. Enter a smaller frequency.</source>
        <translation>A %1 é grande demais: a onda não pode ser calculada. Digite uma frequência menor.</translation>
    </message>
    <message>
        <source>The sum of the two waves is too large to draw. Enter smaller amplitudes.</source>
        <translation>A soma das duas ondas é grande demais para ser traçada. Digite amplitudes menores.</translation>
    </message>
    <message>
        <source>frequency of wave 1</source>
        <translation>frequência da onda 1</translation>
    </message>
    <message>
        <source>amplitude of wave 1</source>
        <translation>amplitude da onda 1</translation>
    </message>
    <message>
        <source>frequency of wave 2</source>
        <translation>frequência da onda 2</translation>
    </message>
    <message>
        <source>amplitude of wave 2</source>
        <translation>amplitude da onda 2</translation>
    </message>
    <message>
        <source>phase difference</source>
        <translation>diferença de fase</translation>
    </message>
    <message>
        <source>The waves cannot be plotted.</source>
        <translation>As ondas não podem ser traçadas.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; View ▸ True curve shows it as it is.</source>
        <translation>A onda %1 (%2 Hz) é rápida demais para 20 amostras por segundo; Exibir ▸ Curva exata a mostra como ela é.</translation>
    </message>
    <message>
        <source>Wave %1 (%2 Hz) is faster than the 20 samples a second can show; --true-curve shows it as it is.</source>
        <translation>A onda %1 (%2 Hz) é rápida demais para 20 amostras por segundo; --true-curve a mostra como ela é.</translation>
    </message>
    <message>
        <source>Waves 1 (%1 Hz) and 2 (%2 Hz) are faster than the 20 samples a second can show; View ▸ True curve shows them as they are.</source>
        <translation>As ondas 1 (%1 Hz) e 2 (%2 Hz) são rápidas demais para 20 amostras por segundo; Exibir ▸ Curva exata as mostra como elas são.</translation>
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
        <translation>Frequência da onda 1</translation>
    </message>
    <message>
        <source>Amplitude of wave 1</source>
        <translation>Amplitude da onda 1</translation>
    </message>
    <message>
        <source>Frequency of wave 2</source>
        <translation>Frequência da onda 2</translation>
    </message>
    <message>
        <source>Amplitude of wave 2</source>
        <translation>Amplitude da onda 2</translation>
    </message>
    <message>
        <source>Phase difference</source>
        <translation>Diferença de fase</translation>
    </message>
    <message>
        <source>%1: “%2” was read as %3; the decimal point is a period</source>
        <extracomment>%1 names a field, %2 is its text as typed, %3 the number read from it.</extracomment>
        <translation>%1: “%2” foi lido como %3; o separador decimal é o ponto</translation>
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
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>Forget the files opened and saved lately</source>
        <translation>Esquecer os arquivos abertos e salvos recentemente</translation>
    </message>
</context>
<context>
    <name>ReportFigure</name>
    <message>
        <source>envelope of the sum</source>
        <translation>envoltória da soma</translation>
    </message>
    <message>
        <source>Drawn from 20 samples a second:</source>
        <translation>Traçado com 20 amostras por segundo:</translation>
    </message>
    <message>
        <source>waves of 10 Hz or more alias;</source>
        <translation>ondas de 10 Hz ou mais sofrem aliasing;</translation>
    </message>
    <message>
        <source>draw the true curve.</source>
        <translation>trace a curva exata.</translation>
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
        <translation>amplitude </translation>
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
        <translation>soma</translation>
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
        <translation>não foi possível gravar os dados</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>não foi possível codificar a imagem</translation>
    </message>
</context>
<context>
    <name>SaveService</name>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <translation>Não foi possível salvar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PDF, the figure for a report (*.pdf)</source>
        <translation>PDF, a figura para um relatório (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, as the plot area shows it (*.pdf)</source>
        <translation>PDF, como a área do gráfico mostra (*.pdf)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Salvar dados</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>A impressão não está disponível: %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available; nothing was printed.</source>
        <translation>A impressora %1 não está disponível; nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture; nothing was printed.</source>
        <translation>A impressora %1 não aceitou a imagem; nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the picture (%2); nothing was printed.</source>
        <translation>A impressora %1 não aceitou a imagem (%2); nada foi impresso.</translation>
    </message>
</context>
<context>
    <name>SetupExamples</name>
    <message>
        <source>Constructive Interference</source>
        <translation>Interferência construtiva</translation>
    </message>
    <message>
        <source>Destructive Interference</source>
        <translation>Interferência destrutiva</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Batimentos</translation>
    </message>
    <message>
        <source>Tuning Forks</source>
        <translation>Diapasões</translation>
    </message>
    <message>
        <source>Aliasing</source>
        <translation>Aliasing</translation>
    </message>
    <message>
        <source>Constructive interference: two equal waves in step add up to one wave twice as tall.</source>
        <translation>Interferência construtiva: duas ondas iguais em fase se somam em uma onda duas vezes mais alta.</translation>
    </message>
    <message>
        <source>Destructive interference: shift one wave by half a cycle (a phase difference of 1, that is pi) and the two cancel: the sum is flat.</source>
        <translation>Interferência destrutiva: desloque uma onda em meio ciclo (uma diferença de fase de 1, ou seja, pi) e as duas se anulam: a soma é plana.</translation>
    </message>
    <message>
        <source>Beats: waves of 1 Hz and 1.1 Hz drift in and out of step, so their sum swells and fades; it beats at the difference of the frequencies, once every ten seconds.</source>
        <translation>Batimentos: ondas de 1 Hz e 1,1 Hz entram e saem de fase, e assim a soma cresce e some; ela bate na diferença das frequências, uma vez a cada dez segundos.</translation>
    </message>
    <message>
        <source>Tuning forks: 440 Hz and 442 Hz are far too fast to see cycle by cycle, but the true curve and the envelope show the sound growing loud and soft twice a second, the beat a musician tunes away.</source>
        <translation>Diapasões: 440 Hz e 442 Hz são rápidos demais para ver ciclo a ciclo, mas a curva exata e a envoltória mostram o som ficando forte e fraco duas vezes por segundo, o batimento que um músico elimina ao afinar.</translation>
    </message>
    <message>
        <source>Aliasing: drawn from 20 samples a second, the 21 Hz wave looks just like the 1 Hz wave beside it, only taller; View ▸ True Curve shows it as it really is.</source>
        <translation>Aliasing: desenhada a partir de 20 amostras por segundo, a onda de 21 Hz parece igual à onda de 1 Hz ao lado, só que mais alta; Exibir ▸ Curva exata a mostra como ela realmente é.</translation>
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
        <translation>Salvar a configuração…</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemplos</translation>
    </message>
    <message>
        <source>Open a setup file, or a figure this program saved, and plot it</source>
        <translation>Abrir um arquivo de configuração, ou uma figura salva por este programa, e desenhá-la</translation>
    </message>
    <message>
        <source>Save the values last plotted and the views as a setup file to open again</source>
        <translation>Salvar os últimos valores desenhados e as vistas num arquivo de configuração para abrir de novo</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%2 is one sentence or more on what the file held that this version passed over.</extracomment>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>Setups and figures of this program (*.wave *.png *.svg *.pdf *.wav)</source>
        <translation>Configurações e figuras deste programa (*.wave *.png *.svg *.pdf *.wav)</translation>
    </message>
    <message>
        <source>Setup files (*.wave)</source>
        <translation>Arquivos de configuração (*.wave)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Salvar a configuração</translation>
    </message>
    <message>
        <source>Setup file (*.wave)</source>
        <translation>Arquivo de configuração (*.wave)</translation>
    </message>
    <message>
        <source>Opened %1. %2</source>
        <translation>%1 aberto. %2</translation>
    </message>
</context>
<context>
    <name>SetupMessage</name>
    <message>
        <source>%1 cannot be read (%2).</source>
        <translation>Não é possível ler %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is over %2 MB, too large to be read for a setup of this program.</source>
        <translation>%1 tem mais de %2 MB, grande demais para ser lido como configuração deste programa.</translation>
    </message>
    <message>
        <source>%1 is not a setup: it holds binary data, not text.</source>
        <translation>%1 não é uma configuração: contém dados binários, não texto.</translation>
    </message>
    <message>
        <source>%1 is not a setup of this program: its first line does not say &quot;wave-interference setup&quot;.</source>
        <translation>%1 não é uma configuração deste programa: sua primeira linha não diz &quot;wave-interference setup&quot;.</translation>
    </message>
    <message>
        <source>%1 was cut short: its closing line &quot;end&quot; is missing.</source>
        <translation>%1 está incompleto: falta a linha final &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: there is text after the closing line &quot;end&quot;.</source>
        <translation>%1: linha %2: há texto depois da linha final &quot;end&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: this is not a line of the form &quot;key = value&quot;.</source>
        <translation>%1: linha %2: esta não é uma linha no formato &quot;key = value&quot;.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is given twice.</source>
        <translation>%1: linha %2: %3 aparece duas vezes.</translation>
    </message>
    <message>
        <source>%1: line %2: &quot;%3&quot; is not a value for %4.</source>
        <translation>%1: linha %2: &quot;%3&quot; não é um valor válido para %4.</translation>
    </message>
    <message>
        <source>%1: line %2: the value of %3 has a backslash that starts no escape (\\, \n, \r, \t, \s or \uXXXX).</source>
        <translation>%1: linha %2: o valor de %3 tem uma barra invertida que não inicia nenhuma sequência de escape (\\, \n, \r, \t, \s ou \uXXXX).</translation>
    </message>
    <message>
        <source>%1: line %2: the text of %3 is over %4 characters long.</source>
        <translation>%1: linha %2: o texto de %3 tem mais de %4 caracteres.</translation>
    </message>
    <message>
        <source>%1 holds no setup of this program.</source>
        <translation>%1 não contém nenhuma configuração deste programa.</translation>
    </message>
    <message>
        <source>%1 is a setup of a later version (%2); what this version knows of it is read.</source>
        <translation>%1 é uma configuração de uma versão mais nova (%2); esta versão lê o que conhece dela.</translation>
    </message>
    <message>
        <source>%1: line %2: %3 is not known to this version and is ignored.</source>
        <translation>%1: linha %2: esta versão não conhece %3; a linha é ignorada.</translation>
    </message>
    <message>
        <source>%1: the span from %2 to %3 s cannot be shown: it must end after it begins and be at least 0.000001 s wide.</source>
        <translation>%1: o intervalo de %2 a %3 s não pode ser mostrado: ele deve terminar depois de começar e durar pelo menos 0.000001 s.</translation>
    </message>
</context>
<context>
    <name>SoundControl</name>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;om</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <translation>Salvar som…</translation>
    </message>
    <message>
        <source>Played to the end</source>
        <translation>Tocado até o fim</translation>
    </message>
    <message>
        <source>Nothing is plotted: press Plot first.</source>
        <translation>Nada foi traçado: pressione “Traçar” antes.</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Parar o som</translation>
    </message>
    <message>
        <source>Play the plotted waves as sound</source>
        <translation>Tocar as ondas traçadas como som</translation>
    </message>
    <message>
        <source>Nothing is playing.</source>
        <translation>Nada está tocando.</translation>
    </message>
    <message>
        <source>Save the plotted waves as a WAV sound</source>
        <translation>Salvar as ondas traçadas como som WAV</translation>
    </message>
    <message>
        <source>Connecting to the sound server…</source>
        <translation>Conectando ao servidor de som…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Stopped: the plot was drawn anew</source>
        <translation>Parado: o gráfico foi traçado de novo</translation>
    </message>
    <message>
        <source>Save Sound</source>
        <translation>Salvar som</translation>
    </message>
    <message>
        <source>WAV sound (*.wav)</source>
        <translation>Som WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>SoundMessage</name>
    <message>
        <source>Nothing to play: neither wave is chosen</source>
        <translation>Nada para tocar: nenhuma onda está escolhida</translation>
    </message>
    <message>
        <source>Nothing to save: neither wave is chosen</source>
        <translation>Nada para salvar: nenhuma onda está escolhida</translation>
    </message>
    <message>
        <source>Not played: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Não tocado: nenhum deslocamento comum leva as frequências à faixa audível (20 Hz a 20 kHz), porque estão afastadas ou altas demais</translation>
    </message>
    <message>
        <source>Not saved: no one shift brings the frequencies within hearing (20 Hz to 20 kHz), as they are too far apart or too large</source>
        <translation>Não salvo: nenhum deslocamento comum leva as frequências à faixa audível (20 Hz a 20 kHz), porque estão afastadas ou altas demais</translation>
    </message>
    <message>
        <source>Playing silence: the amplitudes are 0</source>
        <translation>Tocando silêncio: as amplitudes são 0</translation>
    </message>
    <message>
        <source>Saved silence: the amplitudes are 0</source>
        <translation>Silêncio salvo: as amplitudes são 0</translation>
    </message>
    <message>
        <source>Playing silence: the two waves cancel each other out</source>
        <translation>Tocando silêncio: as duas ondas se anulam</translation>
    </message>
    <message>
        <source>Saved silence: the two waves cancel each other out</source>
        <translation>Silêncio salvo: as duas ondas se anulam</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Tocado %1 Hz mais agudo para ser ouvido; os batimentos são os do gráfico</translation>
    </message>
    <message>
        <source>Played %1 Hz higher so it can be heard</source>
        <translation>Tocado %1 Hz mais agudo para ser ouvido</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard; the beats are as shown</source>
        <translation>Salvo %1 Hz mais agudo para ser ouvido; os batimentos são os do gráfico</translation>
    </message>
    <message>
        <source>Saved %1 Hz higher so it can be heard</source>
        <translation>Salvo %1 Hz mais agudo para ser ouvido</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Tocado %1 Hz mais grave para ser ouvido; os batimentos são os do gráfico</translation>
    </message>
    <message>
        <source>Played %1 Hz lower so it can be heard</source>
        <translation>Tocado %1 Hz mais grave para ser ouvido</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard; the beats are as shown</source>
        <translation>Salvo %1 Hz mais grave para ser ouvido; os batimentos são os do gráfico</translation>
    </message>
    <message>
        <source>Saved %1 Hz lower so it can be heard</source>
        <translation>Salvo %1 Hz mais grave para ser ouvido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot play: the program&apos;s sound module cannot be loaded</source>
        <translation>Não é possível tocar: o módulo de som do programa não pode ser carregado</translation>
    </message>
    <message>
        <source>Cannot play: no sound server answers</source>
        <translation>Não é possível tocar: nenhum servidor de som responde</translation>
    </message>
    <message>
        <source>Cannot play: the sound server has no output</source>
        <translation>Não é possível tocar: o servidor de som não tem saída</translation>
    </message>
    <message>
        <source>Cannot play: the sound output refuses 16-bit mono sound at 48 kHz</source>
        <translation>Não é possível tocar: a saída de som recusa som mono de 16 bits a 48 kHz</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server went away</source>
        <translation>Som interrompido: o servidor de som sumiu</translation>
    </message>
    <message>
        <source>Playing stopped: the sound server stopped taking the sound</source>
        <translation>Som interrompido: o servidor de som parou de aceitar o som</translation>
    </message>
    <message>
        <source>Cannot play</source>
        <translation>Não é possível tocar</translation>
    </message>
    <message>
        <source>Playing the sum of wave 1 and wave 2, %1 Hz and %2 Hz, for %3 s</source>
        <translation>Tocando a soma das ondas 1 e 2, %1 Hz e %2 Hz, por %3 s</translation>
    </message>
    <message>
        <source>Playing wave %1, %2 Hz, for %3 s</source>
        <translation>Tocando a onda %1, %2 Hz, por %3 s</translation>
    </message>
    <message>
        <source>Playing for %1 s</source>
        <translation>Tocando por %1 s</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>the audio module is of another version</source>
        <translation>o módulo de áudio é de outra versão</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Span shown</source>
        <translation>Intervalo exibido</translation>
    </message>
    <message>
        <source>%1 to %2 s shown, %3×</source>
        <extracomment>The span of time the plot area shows, and how many times it is magnified.</extracomment>
        <translation>Exibindo de %1 a %2 s, %3×</translation>
    </message>
    <message>
        <source>It shows %1 to %2 seconds, magnified %3 times.</source>
        <translation>Mostra de %1 a %2 segundos, ampliado %3 vezes.</translation>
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
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Whole Span</source>
        <translation>Intervalo &amp;completo</translation>
    </message>
    <message>
        <source>Show half the time, about the middle (the wheel zooms about the pointer)</source>
        <translation>Mostrar metade do tempo, em torno do centro (a roda amplia e reduz em torno do ponteiro)</translation>
    </message>
    <message>
        <source>Show twice the time, about the middle</source>
        <translation>Mostrar o dobro do tempo, em torno do centro</translation>
    </message>
    <message>
        <source>Show the whole 10 seconds</source>
        <translation>Mostrar os 10 segundos inteiros</translation>
    </message>
</context>
</TS>
