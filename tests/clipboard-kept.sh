#!/usr/bin/env bash
# On X11 a copied picture outlives the program only if a clipboard manager
# takes it over as the program ends. Starts the program with --plot on an Xvfb
# of its own, chooses Copy Image in the plot area's menu (Menu key, Down, Down,
# Return), presses Exit, and expects the program to end with status 0 having
#   --manager          handed the picture to the tests' clipboard manager
#                      (tests/clipboardmanager.cpp) as a PNG of the same
#                      pixels as --export writes;
#   --no-manager       not waited for a clipboard manager when none runs;
#   --stalled-manager  stopped waiting for one that never answers.
# The time from Exit to the end is printed; only a hang fails.
#   tests/clipboard-kept.sh MODE PROGRAM WAVE-LAYOUT CLIPBOARD-MANAGER SAME-PIXELS
# Xvfb picks a free display itself (-displayfd) and admits only clients with
# this run's cookie; it, the manager and the program are stopped however the
# script ends.
set -euo pipefail
mode=$1
program=$2
layout=$3
manager=$4
same_pixels=$5
case $mode in
--manager | --no-manager | --stalled-manager) ;;
*) echo "clipboard-kept: unknown mode $mode" >&2; exit 2 ;;
esac

folder=$(mktemp -d)
xvfb_pid=
manager_pid=
pid=
stop() {
    for p in $pid $manager_pid $xvfb_pid; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# milliseconds
now() {
    local microseconds=${EPOCHREALTIME/[.,]/}
    echo $((microseconds / 1000))
}

# wait_until SECONDS COMMAND...: true once the command succeeds.
wait_until() {
    local until=$(($(now) + $1 * 1000))
    shift
    until "$@"; do
        (($(now) < until)) || return 1
        sleep 0.01
    done
}
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

cookie=$(mcookie)
touch "$folder/server-auth" "$folder/Xauthority"
xauth -q -f "$folder/server-auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
# -noreset: no reset when the last client leaves, between one client and the next.
setpriv --pdeathsig KILL Xvfb -displayfd 3 -auth "$folder/server-auth" -noreset -nolisten tcp \
    -screen 0 1280x1024x24 -dpi 96 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
if ! wait_until 10 test -s "$folder/display"; then
    echo "clipboard-kept: Xvfb did not start" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
fi
display=$(head -1 "$folder/display")
export DISPLAY=:$display
export XAUTHORITY=$folder/Xauthority
xauth -q add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
mkdir -m 0700 "$folder/runtime"
export XDG_RUNTIME_DIR=$folder/runtime

if [[ $mode != --no-manager ]]; then
    kept=$folder/kept.png
    [[ $mode == --stalled-manager ]] && kept=--stall
    setpriv --pdeathsig TERM "$manager" "$kept" >"$folder/manager.out" &
    manager_pid=$!
    if ! wait_until 10 grep -qx ready "$folder/manager.out"; then
        echo "clipboard-kept: the clipboard manager did not start" >&2
        exit 1
    fi
fi

setpriv --pdeathsig TERM "$program" --plot &
pid=$!

# The program's windows on screen: its main window, and its menu when open.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
window_count_is() { (($(windows | wc -l) == $1)); }

window=
find_window() {
    window=$(xdotool search --onlyvisible --pid "$pid" --name "Simulating Wave interference" |
        head -1) || true
    [[ -n $window ]] || ended "$pid"
}
wait_until 30 find_window || true
if [[ -z $window ]]; then
    echo "clipboard-kept: the window did not open" >&2
    exit 1
fi

# With no window manager the keyboard goes to whatever is under the pointer:
# give it to the window, where the plot area has the focus from the start.
xdotool windowfocus --sync "$window"
xdotool key Menu
if ! wait_until 10 window_count_is 2; then
    echo "clipboard-kept: the Menu key opened no menu" >&2
    exit 1
fi
xdotool key Down Down Return
# Copy Image runs as the menu closes; once the menu's window is gone, the
# menu's grab no longer takes the click meant for Exit.
if ! wait_until 10 window_count_is 1; then
    echo "clipboard-kept: the menu did not close" >&2
    exit 1
fi

read -r exit_x exit_y < <("$layout" Command2)
xdotool mousemove --window "$window" "$exit_x" "$exit_y" click 1
pressed=$(now)
# Hangs, not speed: Qt waits 5 s at most for a clipboard manager that does
# not answer.
limit=10
[[ $mode == --stalled-manager ]] && limit=30
if ! wait_until "$limit" ended "$pid"; then
    echo "clipboard-kept: the program was still running $limit s after Exit" >&2
    exit 1
fi
echo "clipboard-kept: the program ended $(($(now) - pressed)) ms after Exit"
status=0
wait "$pid" || status=$?
pid=
if ((status != 0)); then
    echo "clipboard-kept: the program ended with status $status" >&2
    exit 1
fi

[[ $mode == --manager ]] || exit 0
if ! wait_until 10 ended "$manager_pid"; then
    echo "clipboard-kept: the program ended, and the clipboard manager was never asked to keep" \
        "the clipboard" >&2
    exit 1
fi
status=0
wait "$manager_pid" || status=$?
manager_pid=
if ((status != 0)); then
    echo "clipboard-kept: the clipboard manager kept no picture (status $status)" >&2
    exit 1
fi
"$program" --export "$folder/export.png"
"$same_pixels" "$folder/kept.png" "$folder/export.png"
