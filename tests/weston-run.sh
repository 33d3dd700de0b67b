#!/usr/bin/env bash
# Runs a command as a client of a Weston of its own: the headless back end
# with the pixman renderer, on a private socket in a fresh private
# XDG_RUNTIME_DIR, never any compositor or X server the machine already has.
# Weston is stopped and the folder removed however the command ends.
#   tests/weston-run.sh [--scale N] [--module PATH] -- COMMAND [ARG...]
# The command gets QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY, XDG_RUNTIME_DIR,
# WAVE_WESTON_LOG (Weston's log, with the protocol scope: every request and
# event of every client) and WAVE_WESTON_SCALE. Its exit status is the script's.
set -euo pipefail

scale=1
modules=()
while (($#)); do
    case $1 in
    --scale) scale=$2; shift 2 ;;
    --module) modules+=("--modules=$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "weston-run: unknown option $1" >&2; exit 2 ;;
    esac
done
(($#)) || { echo "usage: $0 [--scale N] [--module PATH] -- COMMAND [ARG...]" >&2; exit 2; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/wave-weston.XXXXXX")
chmod 0700 "$runtime"
socket=wave-test-$$
log=$runtime/weston.log
weston_pid=
client_pid=

stop() {
    # timeout passes the signal on to the command.
    if [[ -n $client_pid ]] && kill -0 "$client_pid" 2>/dev/null; then
        kill -TERM "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
    fi
    if [[ -n $weston_pid ]] && kill -0 "$weston_pid" 2>/dev/null; then
        kill -TERM "$weston_pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$weston_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$weston_pid" 2>/dev/null || true
    fi
    [[ -n $weston_pid ]] && wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The output is 1280 x 800 logical pixels at any scale (Weston multiplies
# them by the scale), so the window fits whole.
# setpriv: should this script be killed outright (CTest's timeout), Weston
# and the command go with it instead of lingering.
env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u DISPLAY XDG_RUNTIME_DIR="$runtime" \
    setpriv --pdeathsig KILL \
    weston --backend=headless-backend.so --use-pixman --debug --no-config \
    --socket="$socket" --width=1280 --height=800 --scale="$scale" \
    --idle-time=0 --log="$log" --logger-scopes=log,proto "${modules[@]}" \
    >"$runtime/weston.out" 2>&1 &
weston_pid=$!

for _ in $(seq 600); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -S $runtime/$socket ]]; then
    echo "weston-run: Weston did not start" >&2
    cat "$runtime/weston.out" "$log" >&2 2>/dev/null || true
    exit 1
fi

# In the background, so that a signal to this script is handled at once
# rather than after the command ends.
env -u DISPLAY -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland WAVE_WESTON_LOG="$log" WAVE_WESTON_SCALE="$scale" \
    setpriv --pdeathsig TERM timeout --kill-after=10 240 "$@" &
client_pid=$!
status=0
wait "$client_pid" || status=$?
client_pid=
if ((status != 0)); then
    kept=$PWD/weston-$socket.log
    cp "$log" "$kept" 2>/dev/null || kept=
    echo "weston-run: the command ended with status $status; Weston's log is kept as $kept;" \
        "its end:" >&2
    grep -av '\[proto\]' "$log" | tail -n 30 >&2 || true
fi
exit "$status"
