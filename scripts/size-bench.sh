#!/usr/bin/env bash
# Times a report PNG export over a table of sizes, with every layer on (the
# true curve and the envelope) and without, for waves whose curves cost the
# most to draw: fast ones (bands across the frame) and ones near 10 Hz (a
# zigzag from top to bottom). Prints the median wall time and peak memory of
# each, and the time per million pixels, which stays about level when the
# time grows no faster than the pixel count.
#   scripts/size-bench.sh [rounds [build-dir]]    (default 5, build/release)
# Needs only bash and GNU time's /usr/bin/time (package time).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${2:-build/release}
program=$build/app/wave-interference
[[ -x $program ]] || { echo "build first: cmake --build $build" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

sizes=(969x600 2000x1200 3000x2000 5000x5000 10000x10000)
cases=(
    "fast, every layer|--frequency1 300 --frequency2 301 --true-curve --envelope"
    "near 10 Hz, every layer|--frequency1 9.9 --frequency2 10.1 --true-curve --envelope"
    "near 10 Hz, samples|--frequency1 9.9 --frequency2 10.1"
)
printf '%-26s %12s %9s %9s %12s\n' case size seconds MB 's/Mpixel'
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -r -a args <<<"${entry#*|}"
    for size in "${sizes[@]}"; do
        times=()
        memory=()
        for ((r = 0; r < rounds; r++)); do
            line=$(/usr/bin/time -f '%e %M' "$program" --style report --size "$size" "${args[@]}" \
                --export "$out/figure.png" 2>&1 >/dev/null | tail -n 1)
            times+=("${line% *}")
            memory+=("${line#* }")
        done
        seconds=$(printf '%s\n' "${times[@]}" | median)
        kilobytes=$(printf '%s\n' "${memory[@]}" | median)
        pixels=$((${size%x*} * ${size#*x}))
        awk -v n="$name" -v s="$size" -v t="$seconds" -v k="$kilobytes" -v p="$pixels" \
            'BEGIN { printf "%-26s %12s %9.2f %9.0f %12.3f\n", n, s, t, k / 1024, t / (p / 1e6) }'
    done
done
