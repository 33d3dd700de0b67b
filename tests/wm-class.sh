#!/usr/bin/env bash
# Docks and task switchers on X11 tie a window to its desktop entry by the
# window's class (WM_CLASS) against the entry's StartupWMClass. Starts the
# program on an Xvfb of its own, reads its window's WM_CLASS with xprop and
# compares it with the entry's StartupWMClass.
#   tests/wm-class.sh PROGRAM DESKTOP-ENTRY
# Xvfb picks a free display itself (-displayfd), so runs beside other X
# servers, or other runs of this script, cannot take the same one.
set -euo pipefail
program=$1
entry=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ -z $expected ]]; then
    echo "wm-class: $entry has no StartupWMClass" >&2
    exit 1
fi

folder=$(mktemp -d)
xvfb_pid=
pid=
stop() {
    for p in $pid $xvfb_pid; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

setpriv --pdeathsig KILL Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
    3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 500); do
    [[ -s $folder/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.02
done
if [[ ! -s $folder/display ]]; then
    echo "wm-class: Xvfb did not start" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(head -1 "$folder/display")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

setpriv --pdeathsig TERM "$program" &
pid=$!

window=
for _ in $(seq 1500); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "Simulating Wave interference" |
        head -1) || true
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
done
if [[ -z $window ]]; then
    echo "wm-class: the window did not open" >&2
    exit 1
fi

# WM_CLASS(STRING) = "instance", "class"
line=$(xprop -id "$window" WM_CLASS)
echo "$line"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$line")
if [[ $class != "$expected" ]]; then
    echo "wm-class: the window's class is \"$class\", the desktop entry's StartupWMClass \"$expected\"" >&2
    exit 1
fi
echo "wm-class: the window's class and the desktop entry's StartupWMClass are both \"$class\""
