#!/usr/bin/env bash
# Times the whole process of an export at the defaults, from start to exit,
# against gnuplot (pngcairo) and matplotlib (Agg) drawing the same three
# curves into a 969 x 417 PNG. The three run interleaved, so that a change in
# the machine's load falls on all alike; the medians and their ratios come
# from the one run.
#   scripts/export-bench.sh [runs [build-dir]]    (default 31, build/release)
# Needs gnuplot-nox and python3-matplotlib (scripts/setup.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
build=${2:-build/release}
program=$build/app/wave-interference
python=/usr/bin/python3 # Debian's, which has matplotlib
[[ -x $program ]] || { echo "build first: scripts/setup.sh --tests" >&2; exit 1; }
command -v gnuplot >/dev/null || { echo "gnuplot is missing (gnuplot-nox)" >&2; exit 1; }
"$python" -c "import matplotlib" 2>/dev/null ||
    { echo "matplotlib is missing (python3-matplotlib)" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

now_ns() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# time_us COMMAND...: microseconds from start to exit; fails if the command does.
time_us() {
    local start end
    start=$(now_ns)
    "$@" >/dev/null 2>&1
    end=$(now_ns)
    echo $(( (end - start) / 1000 ))
}

ours() { "$program" --export "$out/ours.png"; }
gnu() { gnuplot -e "out='$out/gnuplot.png'" bench/export/waves.gp; }
mpl() { MPLBACKEND=Agg "$python" bench/export/waves.py "$out/matplotlib.png"; }

# Once each to warm the caches (and to fail early if one does not work).
ours && gnu && mpl

ours_t=() gnu_t=() mpl_t=()
for ((i = 0; i < runs; ++i)); do
    ours_t+=("$(time_us ours)")
    gnu_t+=("$(time_us gnu)")
    mpl_t+=("$(time_us mpl)")
done

o=$(printf '%s\n' "${ours_t[@]}" | median)
g=$(printf '%s\n' "${gnu_t[@]}" | median)
m=$(printf '%s\n' "${mpl_t[@]}" | median)
printf '%-34s %8.1f ms\n' "wave-interference --export (PNG)" "$(awk "BEGIN { print $o / 1000 }")"
printf '%-34s %8.1f ms\n' "gnuplot, pngcairo" "$(awk "BEGIN { print $g / 1000 }")"
printf '%-34s %8.1f ms\n' "matplotlib, Agg" "$(awk "BEGIN { print $m / 1000 }")"
printf 'ratio to gnuplot    %5.3f   (target <= 0.5)\n' "$(awk "BEGIN { print $o / $g }")"
printf 'ratio to matplotlib %5.3f   (target <= 0.08)\n' "$(awk "BEGIN { print $o / $m }")"
printf 'medians of %d interleaved runs; PNG sizes: ours %d, gnuplot %d, matplotlib %d bytes\n' \
    "$runs" "$(stat -c %s "$out/ours.png")" "$(stat -c %s "$out/gnuplot.png")" \
    "$(stat -c %s "$out/matplotlib.png")"
