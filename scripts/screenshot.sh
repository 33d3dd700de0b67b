#!/usr/bin/env bash
# Starts the program in a fresh X server, presses Plot at the defaults and
# saves a screenshot of the window.
#   scripts/screenshot.sh [program] [output.png]
# Needs xvfb, xauth, xdotool and imagemagick (import).
set -euo pipefail
# Paths given on the command line are taken from where the user started (a
# program named without a folder is looked up in PATH); the defaults are in the
# repository.
self=$(realpath "$0")
root=$(dirname "$(dirname "$self")")
program=${1:-$root/build/release/app/wave-interference}
[[ $program != */* ]] || program=$(realpath -m "$program")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
cd "$root"
mkdir -p "$(dirname "$output")"

if [[ -z "${WAVE_SCREENSHOT_INNER:-}" ]]; then
    exec env WAVE_SCREENSHOT_INNER=1 "$root/tests/xvfb-run.sh" --screen 1100x700x24 -- \
        "$self" "$program" "$output"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name "Simulating Wave interference" | head -1)
sleep 0.5
# Plot's centre in the window, from the layout table.
plot_at=$("$root/build/release/tests/support/wave-layout" Command1)
# shellcheck disable=SC2086 # "x y"
xdotool mousemove --window "$window" $plot_at click 1
sleep 0.3
# Leave the pointer over the plot so the readout shows plot units.
xdotool mousemove --window "$window" 300 150
sleep 0.3
import -window "$window" "$output"
echo "saved $output"
