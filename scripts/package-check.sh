#!/usr/bin/env bash
# Builds the Debian package from a configured build, checks it with lintian
# (any error fails; warnings are shown), validates the desktop entry and
# metainfo it ships, checks that the packaged program finds its audio module,
# then starts it under Xvfb, presses Exit and expects exit status 0.
#   scripts/package-check.sh [--install] [build-dir]     (default build/release)
# By default the program is started from the package unpacked into a temporary
# folder, and the system is left alone. With --install, or when CI=true, the
# package is installed for real with apt-get, started from /usr/bin and removed
# again: that needs root or sudo. It installs and removes the program's own
# package and nothing else: a dry run first, and where apt would also install
# or remove another package, or a copy of the program is installed already,
# it says so and stops.
set -euo pipefail
install=no
[[ "${CI:-}" == "true" ]] && install=yes
if [[ "${1:-}" == "--install" ]]; then
    install=yes
    shift
fi
# A build folder given on the command line is taken from where the user started.
root=$(dirname "$(dirname "$(realpath "$0")")")
build=$(realpath -m "${1:-$root/build/release}")
cd "$root"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$(ls -t "$build"/wave-interference_*.deb | head -1)")
echo "package: $deb"
dpkg-deb -f "$deb" Depends

lintian --fail-on error --tag-display-limit 0 "$deb"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
dpkg-deb -x "$deb" "$stage"
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
# The build makes the manual page only where it finds help2man.
if [[ ! -s $stage/usr/share/man/man1/wave-interference.1.gz ]]; then
    echo "package-check: the package has no manual page; install help2man" \
         "(scripts/setup.sh --tests) and configure the build again" >&2
    exit 1
fi
# Where the program looks for its printing module: its own folder for modules.
module=usr/lib/wave-interference/modules/printing.so
if [[ ! -f $stage/$module ]]; then
    echo "package-check: the package has no printing module at /$module" >&2
    exit 1
fi
changelog_version=$(gzip -dc "$stage"/usr/share/doc/wave-interference/changelog.Debian.gz |
    dpkg-parsechangelog -l - -S Version)
if [[ $changelog_version != "$(dpkg-deb -f "$deb" Version)" ]]; then
    echo "package-check: data/changelog.Debian's last entry is $changelog_version," \
         "the package is $(dpkg-deb -f "$deb" Version)" >&2
    exit 1
fi

# start_and_exit PROGRAM: starts it in a fresh X server, presses Exit and
# returns the program's exit status.
start_and_exit() {
    # Exit's centre in the window, from the layout table.
    local exit_at
    exit_at=$("$build/tests/support/wave-layout" Command2)
    "$root/tests/xvfb-run.sh" -- bash -c '
        "$1" &
        pid=$!
        for _ in $(seq 500); do
            window=$(xdotool search --onlyvisible --name "Simulating Wave interference" | head -1) || true
            [[ -n $window ]] && break
            sleep 0.02
        done
        [[ -n $window ]] || { echo "the window did not open" >&2; kill $pid; exit 1; }
        xdotool mousemove --window "$window" $2 click 1
        for _ in $(seq 250); do
            kill -0 $pid 2>/dev/null || break
            sleep 0.02
        done
        if kill -0 $pid 2>/dev/null; then echo "Exit did not end the program" >&2; kill $pid; exit 1; fi
        wait $pid
    ' bash "$1" "$exit_at"
}

if [[ $install == no ]]; then
    program=$stage/usr/bin/wave-interference
else
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if [[ "${CI:-}" != "true" ]] && ! sudo -n true 2>/dev/null; then
            echo "package-check: --install needs root or password-less sudo" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    if installed=$(dpkg-query -W -f='${Status} ${Version}' wave-interference 2>/dev/null) &&
        [[ $installed == *"ok installed"* ]]; then
        echo "package-check: wave-interference ${installed##* } is installed here; --install would" \
             "replace it and then remove it. Remove it yourself first, or check without --install" >&2
        exit 1
    fi
    others=$(LC_ALL=C apt-get install -s -q --no-install-recommends "$deb" 2>&1 |
        awk '($1 == "Inst" || $1 == "Remv") && $2 != "wave-interference" { print $1, $2 }')
    if [[ -n $others ]]; then
        echo "package-check: installing the package would also change these:" \
             "${others//$'\n'/, }; install them yourself, or check without --install" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        --no-remove "$deb"
    remove() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -q wave-interference; }
    trap 'remove; rm -rf "$stage"' EXIT
    program=/usr/bin/wave-interference
fi

if [[ ! -x $program ]]; then
    echo "package-check: $program is missing from the package" >&2
    exit 1
fi
# The audio module is found beside the program, from the program's folder:
# with no sound server to reach, --play must fail for want of a server, not
# of the module.
played=$stage/play-messages
if PULSE_SERVER=unix:/nonexistent/native "$program" --play 2>"$played"; then
    echo "package-check: --play succeeded with no sound server" >&2
    exit 1
fi
if ! grep -q "no sound server answers" "$played"; then
    echo "package-check: the packaged program cannot load its audio module:" >&2
    cat "$played" >&2
    exit 1
fi

status=0
start_and_exit "$program" || status=$?
if [[ $status -ne 0 ]]; then
    echo "package-check: the packaged program did not end with status 0 (got $status)" >&2
    exit 1
fi
if [[ $install == no ]]; then
    echo "package-check: unpacked, opened, ended with status 0 on Exit"
else
    echo "package-check: installed, opened, ended with status 0 on Exit, removed"
fi
