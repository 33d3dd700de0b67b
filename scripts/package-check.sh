#!/usr/bin/env bash
# Builds the Debian package from a configured build, validates the desktop
# entry and metainfo it installs, then installs the package for real, starts
# the installed program under Xvfb, presses Exit, expects exit status 0 and
# removes the package again. Installing needs root (or sudo).
#   scripts/package-check.sh [build-dir]     (default build/release)
set -euo pipefail
# A build folder given on the command line is taken from where the user started.
root=$(dirname "$(dirname "$(realpath "$0")")")
build=$(realpath -m "${1:-$root/build/release}")
cd "$root"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$(ls -t "$build"/wave-interference_*.deb | head -1)")
echo "package: $deb"
dpkg-deb -f "$deb" Depends

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if [[ "${CI:-}" != "true" ]] && ! sudo -n true 2>/dev/null; then
        echo "package-check: not root and no password-less sudo; skipping the install check"
        exit 0
    fi
    sudo=(sudo)
fi

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb"
remove() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q wave-interference; }
trap 'remove; rm -rf "$stage"' EXIT

if [[ ! -x /usr/bin/wave-interference ]]; then
    echo "package-check: /usr/bin/wave-interference is missing after the install" >&2
    exit 1
fi

# Exit's centre in the window: (624 + 337 / 2, 496 + 41 / 2).
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
    /usr/bin/wave-interference &
    pid=$!
    for _ in $(seq 500); do
        window=$(xdotool search --onlyvisible --name "Simulating Wave interference" | head -1) || true
        [[ -n $window ]] && break
        sleep 0.02
    done
    [[ -n $window ]] || { echo "the window did not open" >&2; kill $pid; exit 1; }
    xdotool mousemove --window "$window" 792 516 click 1
    for _ in $(seq 250); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 $pid 2>/dev/null; then echo "Exit did not end the program" >&2; kill $pid; exit 1; fi
    wait $pid
' || status=$?
if [[ $status -ne 0 ]]; then
    echo "package-check: the installed program did not end with status 0 (got $status)" >&2
    exit 1
fi
echo "package-check: installed, opened, ended with status 0 on Exit, removed"
