#!/usr/bin/env bash
# Sets up, builds the program (and nothing else) and starts it; any
# arguments go to the program. The window needs a graphical session.
set -euo pipefail
cd "$(dirname "$0")/.."
windowless=no
for argument in "$@"; do
    case $argument in
    --export | --export=* | --play | --help | -h | --help-all | --version | -v) windowless=yes ;;
    esac
done
if [[ $windowless == no && -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "$0: there is no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)," \
        "so the window cannot open: run this from a terminal on the desktop, or give" \
        "--export FILE to write the plot without a window" >&2
    exit 1
fi
scripts/setup.sh --no-build
cmake --build build/release --parallel "$(nproc)" --target wave-interference
exec build/release/app/wave-interference "$@"
