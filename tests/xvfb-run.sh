#!/usr/bin/env bash
# Runs a command as a client of an Xvfb of its own, never an X server the
# machine already has. Xvfb takes a free display itself (-displayfd), so runs
# side by side cannot race for one, and admits only clients that hold the
# cookie of a private authority file. The server is stopped and the folder
# removed however the command ends.
#   tests/xvfb-run.sh [--screen WxHxD] -- COMMAND [ARG...]
# The command gets DISPLAY and XAUTHORITY, and no WAYLAND_DISPLAY. Its exit
# status is the script's.
set -euo pipefail

screen=1280x1024x24
while (($#)); do
    case $1 in
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "xvfb-run: unknown option $1" >&2; exit 2 ;;
    esac
done
(($#)) || { echo "usage: $0 [--screen WxHxD] -- COMMAND [ARG...]" >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/wave-xvfb.XXXXXX")
auth=$folder/Xauthority
xvfb_pid=
client_pid=

stop() {
    if [[ -n $client_pid ]] && kill -0 "$client_pid" 2>/dev/null; then
        kill -TERM "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$xvfb_pid" 2>/dev/null || true
    fi
    [[ -n $xvfb_pid ]] && wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads the cookies of its authority file as it starts, whatever
# display they are written for; the clients look theirs up by the display,
# which is known only once the server has taken one.
cookie=$(mcookie)
xauth -q -f "$auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null

# -noreset: by default Xvfb resets itself whenever its last client leaves,
# and the reset drops every connection still in its handshake, so a program
# starting just as a short-lived client (xdotool, xprop) leaves would lose its
# connection. setpriv: should this script be killed outright (CTest's
# timeout), the server and the command go with it instead of lingering.
setpriv --pdeathsig KILL Xvfb -displayfd 3 -auth "$auth" -screen 0 "$screen" -dpi 96 \
    -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 500); do
    [[ -s $folder/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.02
done
if [[ ! -s $folder/display ]]; then
    echo "xvfb-run: Xvfb did not start" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
fi
display=:$(head -1 "$folder/display")
xauth -q -f "$auth" add "$display" MIT-MAGIC-COOKIE-1 "$cookie"

# In the background, so that a signal to this script is handled at once
# rather than after the command ends.
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET DISPLAY="$display" XAUTHORITY="$auth" \
    setpriv --pdeathsig TERM "$@" &
client_pid=$!
status=0
wait "$client_pid" || status=$?
client_pid=
exit "$status"
