#!/usr/bin/env bash
# Docks and task switchers on X11 tie a window to its desktop entry by the
# window's class (WM_CLASS) against the entry's StartupWMClass. Starts the
# program on the X server of DISPLAY, reads its window's WM_CLASS with xprop
# and compares it with the entry's StartupWMClass.
#   tests/xvfb-run.sh -- tests/wm-class.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
program=$1
entry=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ -z $expected ]]; then
    echo "wm-class: $entry has no StartupWMClass" >&2
    exit 1
fi

pid=
stop() {
    if [[ -n $pid ]]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export QT_QPA_PLATFORM=xcb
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
