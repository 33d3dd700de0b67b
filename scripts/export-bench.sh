#!/usr/bin/env bash
# Times the whole process of an export at the defaults, from start to exit,
# against gnuplot (pngcairo) and matplotlib (Agg) drawing the same three
# curves into a 969 x 417 PNG. The three run interleaved, so that a change in
# the machine's load falls on all alike; the medians and their ratios come
# from the one run. It reports whether each target holds; only with --check
# does a missed target fail it, since one round on a loaded machine says
# little.
#   scripts/export-bench.sh [--check] [rounds [build-dir]]    (default 31, build/release)
# Needs gnuplot-nox and python3-matplotlib (scripts/setup.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
rounds=${1:-31}
build=${2:-build/release}
program=$build/app/wave-interference
python=/usr/bin/python3 # Debian's, which has matplotlib
[[ -x $program ]] || { echo "build first: scripts/setup.sh --tests" >&2; exit 1; }
command -v gnuplot >/dev/null || { echo "gnuplot is missing (gnuplot-nox)" >&2; exit 1; }
"$python" -c "import matplotlib" 2>/dev/null ||
    { echo "matplotlib is missing (python3-matplotlib)" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# time_us COMMAND...: microseconds from start to exit; fails if the command does.
# The clock is bash's own: a date process to read it would add its start-up
# to every figure, most of all to the shortest.
time_us() {
    local start end
    start=${EPOCHREALTIME//[!0-9]/}
    "$@" >/dev/null 2>&1
    end=${EPOCHREALTIME//[!0-9]/}
    echo $((end - start))
}

ours() { "$program" --export "$out/ours.png"; }
gnu() { gnuplot -e "out='$out/gnuplot.png'" bench/export/waves.gp; }
mpl() { MPLBACKEND=Agg "$python" bench/export/waves.py "$out/matplotlib.png"; }

# Once each to warm the caches (and to fail early if one does not work).
ours && gnu && mpl

ours_t=() gnu_t=() mpl_t=()
for ((i = 0; i < rounds; ++i)); do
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

missed=0
# ratio NAME OURS THEIRS TARGET: prints the ratio and whether it holds.
ratio() {
    local verdict
    if awk "BEGIN { exit !($2 <= $4 * $3) }"; then
        verdict=met
    else
        verdict=missed
        missed=$((missed + 1))
    fi
    printf 'ratio to %-11s %5.3f   (target <= %s: %s)\n' "$1" "$(awk "BEGIN { print $2 / $3 }")" "$4" "$verdict"
}
ratio gnuplot "$o" "$g" 0.45
ratio matplotlib "$o" "$m" 0.05
printf 'medians of %d interleaved rounds; PNG sizes: ours %d, gnuplot %d, matplotlib %d bytes\n' \
    "$rounds" "$(stat -c %s "$out/ours.png")" "$(stat -c %s "$out/gnuplot.png")" \
    "$(stat -c %s "$out/matplotlib.png")"
if $check && ((missed > 0)); then
    exit 1
fi
