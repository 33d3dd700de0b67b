#!/usr/bin/env bash
# Starts the program in a fresh X server, presses Plot at the defaults and
# saves a screenshot of the window.
#   scripts/screenshot.sh [program] [output.png]
# Needs xvfb, xdotool and imagemagick (import).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/window/wave-interference}
output=${2:-docs/screenshot.png}
mkdir -p "$(dirname "$output")"

if [[ -z "${WAVE_SCREENSHOT_INNER:-}" ]]; then
    exec env WAVE_SCREENSHOT_INNER=1 xvfb-run -a -s "-screen 0 1100x700x24 -dpi 96" \
        "$0" "$program" "$output"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name "Simulating Wave interference" | head -1)
sleep 0.5
# Plot's centre in the window: (624 + 337 / 2, 456 + 41 / 2).
xdotool mousemove --window "$window" 792 476 click 1
sleep 0.3
# Leave the pointer over the plot so the readout shows plot units.
xdotool mousemove --window "$window" 300 150
sleep 0.3
import -window "$window" "$output"
echo "saved $output"
