#!/usr/bin/env bash
# Times the whole process of an export at the defaults, from start to exit,
# against gnuplot and matplotlib drawing the same picture: the screen style
# (three curves on black, a 969 x 417 PNG: pngcairo and Agg) and the report
# style (axes, tick labels, a legend: a 969 x 600 PNG, pngcairo and Agg, and
# an A4 PDF, pdfcairo and matplotlib's PDF). All run interleaved, so that a
# change in the machine's load falls on all alike, in a shuffled order each
# round; the medians and their ratios come from the one run. It reports whether each target holds; only
# with --check does a missed target fail it, since one round on a loaded
# machine says little.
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

# The commands, by name, in the order each round runs them.
names=(ours gnu mpl report_ours report_gnu report_mpl pdf_ours pdf_gnu pdf_mpl)
ours() { "$program" --export "$out/ours.png"; }
gnu() { gnuplot -e "out='$out/gnuplot.png'" bench/export/waves.gp; }
mpl() { MPLBACKEND=Agg "$python" bench/export/waves.py "$out/matplotlib.png"; }
report_ours() { "$program" --style report --export "$out/report-ours.png"; }
report_gnu() { gnuplot -e "out='$out/report-gnuplot.png'" bench/export/report.gp; }
report_mpl() { "$python" bench/export/report.py "$out/report-matplotlib.png"; }
pdf_ours() { "$program" --style report --export "$out/report-ours.pdf"; }
pdf_gnu() { gnuplot -e "out='$out/report-gnuplot.pdf'; pdf=1" bench/export/report.gp; }
pdf_mpl() { "$python" bench/export/report.py "$out/report-matplotlib.pdf"; }

# Once each to warm the caches (and to fail early if one does not work).
for name in "${names[@]}"; do
    "$name" >/dev/null 2>&1 || { echo "$name failed" >&2; exit 1; }
done

# Each round in an order of its own, shuffled from a fixed seed: in one fixed
# order each command would always follow the same one, and whatever follows
# a matplotlib run starts with the processor's caches full of Python.
RANDOM=1
declare -A times
for ((i = 0; i < rounds; ++i)); do
    order=("${names[@]}")
    for ((j = ${#order[@]} - 1; j > 0; --j)); do
        k=$((RANDOM % (j + 1)))
        swap=${order[j]}
        order[j]=${order[k]}
        order[k]=$swap
    done
    for name in "${order[@]}"; do
        times[$name]+="$(time_us "$name") "
    done
done
declare -A med
for name in "${names[@]}"; do
    # shellcheck disable=SC2086 # the times are words
    med[$name]=$(printf '%s\n' ${times[$name]} | median)
done
ms() { awk "BEGIN { print $1 / 1000 }"; }

printf '%-44s %8.1f ms\n' "wave-interference --export (PNG)" "$(ms "${med[ours]}")"
printf '%-44s %8.1f ms\n' "gnuplot, pngcairo" "$(ms "${med[gnu]}")"
printf '%-44s %8.1f ms\n' "matplotlib, Agg" "$(ms "${med[mpl]}")"
printf '%-44s %8.1f ms\n' "wave-interference --style report (PNG)" "$(ms "${med[report_ours]}")"
printf '%-44s %8.1f ms\n' "gnuplot, pngcairo, with axes and legend" "$(ms "${med[report_gnu]}")"
printf '%-44s %8.1f ms\n' "matplotlib, Agg, with axes and legend" "$(ms "${med[report_mpl]}")"
printf '%-44s %8.1f ms\n' "wave-interference --style report (PDF, A4)" "$(ms "${med[pdf_ours]}")"
printf '%-44s %8.1f ms\n' "gnuplot, pdfcairo, A4" "$(ms "${med[pdf_gnu]}")"
printf '%-44s %8.1f ms\n' "matplotlib, PDF, A4" "$(ms "${med[pdf_mpl]}")"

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
    printf '%-32s %5.3f   (target <= %s: %s)\n' "$1" "$(awk "BEGIN { print $2 / $3 }")" "$4" "$verdict"
}
ratio "screen PNG to gnuplot" "${med[ours]}" "${med[gnu]}" 0.45
ratio "screen PNG to matplotlib" "${med[ours]}" "${med[mpl]}" 0.05
ratio "report PNG to gnuplot" "${med[report_ours]}" "${med[report_gnu]}" 0.8
ratio "report PNG to matplotlib" "${med[report_ours]}" "${med[report_mpl]}" 0.08
ratio "report PDF to gnuplot" "${med[pdf_ours]}" "${med[pdf_gnu]}" 0.8
ratio "report PDF to matplotlib" "${med[pdf_ours]}" "${med[pdf_mpl]}" 0.08
size() { stat -c %s "$out/$1"; }
printf 'medians of %d interleaved rounds; sizes in bytes (ours, gnuplot, matplotlib):\n' "$rounds"
printf '  screen PNG %d, %d, %d; report PNG %d, %d, %d; report PDF %d, %d, %d\n' \
    "$(size ours.png)" "$(size gnuplot.png)" "$(size matplotlib.png)" \
    "$(size report-ours.png)" "$(size report-gnuplot.png)" "$(size report-matplotlib.png)" \
    "$(size report-ours.pdf)" "$(size report-gnuplot.pdf)" "$(size report-matplotlib.pdf)"
if $check && ((missed > 0)); then
    exit 1
fi
