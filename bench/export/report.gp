# The program's report figure at the defaults drawn by gnuplot, for
# scripts/export-bench.sh: on white, a frame with numbered ticks, time in
# seconds along the bottom and the value up the side, a legend of the three
# series with their values above the frame; wave 1 (blue, solid), wave 2
# (vermilion, dashed, 0.5 pi ahead) and their sum (black, twice as wide), 200
# samples over ten seconds, in Liberation Sans.
#   gnuplot -e "out='report.png'" report.gp                      # 969 x 600 pixels
#   gnuplot -e "out='report.pdf'; pdf=1" report.gp               # A4, landscape
if (exists("pdf")) {
    set terminal pdfcairo size 29.7cm,21cm font "Liberation Sans,9" background rgb "white"
} else {
    set terminal pngcairo size 969,600 font "Liberation Sans,9.75" background rgb "white"
}
set output out
set encoding utf8
set xrange [0:10]
set yrange [-2:2]
set xtics 1 out nomirror
set ytics 0.5 out nomirror format "%.1f"
set xlabel "time (s)"
set ylabel "value"
set key outside top left horizontal samplen 3
set samples 200
phi = 0.5 * 3.1415926
w1(x) = cos(6.283185 * x)
w2(x) = cos(6.283185 * x + phi)
plot sample [0:9.95] w1(x) title "wave 1: 1 Hz, amplitude 1" lc rgb "#0072B2" lw 1.6, \
     w2(x) title "wave 2: 1 Hz, amplitude 1, phase 0.5 π" lc rgb "#D55E00" lw 1.6 dt 2, \
     w1(x) + w2(x) title "sum" lc rgb "black" lw 3.2
