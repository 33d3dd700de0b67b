# The program's default picture drawn by gnuplot, for scripts/export-bench.sh:
# wave 1 (red), wave 2 (green, 0.5 pi ahead) and their sum (white, twice as
# wide), 200 samples over ten seconds, on black, 969 x 417 pixels.
#   gnuplot -e "out='waves.png'" waves.gp
set terminal pngcairo size 969,417 background rgb "black"
set output out
unset border
unset tics
unset key
set margins 0, 0, 0, 0
set xrange [0:10]
set yrange [-2:2]
set samples 200
set xrange [0:9.95]
phi = 0.5 * 3.1415926
w1(x) = cos(6.283185 * x)
w2(x) = cos(6.283185 * x + phi)
plot w1(x) lc rgb "red" lw 1, w2(x) lc rgb "green" lw 1, w1(x) + w2(x) lc rgb "white" lw 2
