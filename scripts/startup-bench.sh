#!/usr/bin/env bash
# Starts the program and two Qt Widgets baselines many times under Xvfb: a bare
# window, and one holding a label, a line edit and a push button. Reports, for
# each, the median time from launch to its window being mapped and the median
# resident memory (after a Plot, for the program), and the program's ratios to
# each baseline.
#   scripts/startup-bench.sh [runs [build-dir [language]]]
#     (default 21, build/release, English); a language such as fr starts the
#     program under LANGUAGE=fr, its translation loaded.
# Needs a build with -DWAVE_BENCH=ON (scripts/setup.sh --tests), xvfb, xauth, xdotool.
set -euo pipefail
# A build folder given on the command line is taken from where the user
# started; the default is the repository's.
self=$(realpath "$0")
root=$(dirname "$(dirname "$self")")
runs=${1:-21}
build=$(realpath -m "${2:-$root/build/release}")
language=${3:-}
cd "$root"
program=$build/app/wave-interference
baseline=$build/bench/baseline-window
widgets=$build/bench/baseline-widgets
# Plot's centre in the window, from the layout table.
plot_at=$("$build/tests/support/wave-layout" Command1)
[[ -x $program && -x $baseline && -x $widgets ]] || {
    echo "build first: scripts/setup.sh --tests" >&2
    exit 1
}

# On an X server of its own (which never resets: see tests/xvfb-run.sh).
if [[ -z "${WAVE_BENCH_INNER:-}" ]]; then
    exec env WAVE_BENCH_INNER=1 "$root/tests/xvfb-run.sh" -- "$self" "$runs" "$build" "$language"
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
now_us() { echo $(( $(date +%s%N) / 1000 )); }

# One launch: prints "<microseconds to mapped> <resident kB>".
measure() {
    local binary=$1 title=$2 plot=$3
    local start window pid log=$logs/messages
    start=$(now_us)
    if [[ $binary == "$program" ]]; then
        LANGUAGE=${language:-en} "$binary" >/dev/null 2>"$log" &
    else
        "$binary" >/dev/null 2>"$log" &
    fi
    pid=$!
    local tries=0
    # A translated caption is not known here; the program's window class is.
    local search=(--name "$title")
    [[ $binary == "$program" && -n $language ]] && search=(--classname wave-interference)
    until window=$(xdotool search --onlyvisible "${search[@]}" 2>/dev/null | head -1) &&
          [[ -n $window ]]; do
        if ((++tries > 3000)) || ! kill -0 "$pid" 2>/dev/null; then
            echo "$binary: no window \"$title\" appeared after $tries tries" \
                 "($(kill -0 "$pid" 2>/dev/null && echo "still running" || echo "it exited"))" >&2
            kill "$pid" 2>/dev/null || true
            local status=0
            wait "$pid" 2>/dev/null || status=$?
            echo "exit status $status; its messages:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.002
    done
    local mapped=$(( $(now_us) - start ))
    if [[ $plot == yes ]]; then
        # shellcheck disable=SC2086 # "x y"
        xdotool mousemove --window "$window" $plot_at click 1
    fi
    sleep 0.5
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$mapped $rss"
}

# Interleaved, so that a change in the machine's load falls on both alike.
measure "$baseline" "Baseline window" no >/dev/null # warm the caches
measure "$widgets" "Baseline widgets window" no >/dev/null
measure "$program" "Simulating Wave interference" yes >/dev/null
base_results=() widg_results=() prog_results=()
for ((i = 0; i < runs; ++i)); do
    base_results+=("$(measure "$baseline" "Baseline window" no)")
    widg_results+=("$(measure "$widgets" "Baseline widgets window" no)")
    prog_results+=("$(measure "$program" "Simulating Wave interference" yes)")
done

summary() { # name results...: prints "<median start-up us> <median resident kB>"
    local name=$1
    shift
    local start rss
    start=$(printf '%s\n' "$@" | cut -d' ' -f1 | median)
    rss=$(printf '%s\n' "$@" | cut -d' ' -f2 | median)
    printf '%-20s start-up %7.1f ms   resident %7d kB\n' "$name" \
        "$(awk "BEGIN { print $start / 1000 }")" "$rss" >&2
    echo "$start $rss"
}

read -r bs br < <(summary baseline "${base_results[@]}")
read -r ws wr < <(summary "baseline widgets" "${widg_results[@]}")
read -r ps pr < <(summary wave-interference "${prog_results[@]}")
ratio() { # name start resident
    printf '%-20s start-up %7.2f      resident %7.2f   (medians of %d runs)\n' "$1" \
        "$(awk "BEGIN { print $ps / $2 }")" "$(awk "BEGIN { print $pr / $3 }")" "$runs"
}
ratio "ratio to baseline" "$bs" "$br"
ratio "ratio to widgets" "$ws" "$wr"
