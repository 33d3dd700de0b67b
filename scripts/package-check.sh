#!/usr/bin/env bash
# Builds the Debian package from a configured build, checks it with lintian
# (any error fails; warnings are shown), validates the desktop entry and
# metainfo it ships, checks that the packaged program finds its audio module,
# then starts it under Xvfb, presses Exit and expects exit status 0, and
# opens a setup file by its MIME type with gio, as a double-click does.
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

# A double-click on a setup file: with the package's MIME type and desktop
# entry in a data folder of the check's own, ahead of the system's (for the
# base types), and a private home, `gio open lab3.wave` must start the program
# with that file, as a file manager does. GLib finds a desktop entry's types
# only in its folder's mimeinfo.cache, and takes an entry only when its
# program is on the PATH. The files are the unpacked package's, or those the
# installed one put in /usr/share (whose caches the install may or may not
# have brought up to date).
for tool in gio update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || {
        echo "package-check: no $tool; install libglib2.0-bin, shared-mime-info and" \
             "desktop-file-utils (scripts/setup.sh --tests)" >&2
        exit 1
    }
done
desktop_id=$(basename "$stage"/usr/share/applications/*.desktop)
mime_xml=$(basename "$stage"/usr/share/mime/packages/*.xml)
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$stage/usr/share/mime/packages/$mime_xml")
share=$stage/share
mkdir -p "$share/mime/packages" "$share/applications" "$stage/home" "$stage/files"
if [[ $install == no ]]; then
    installed_share=$stage/usr/share
    path=$stage/usr/bin:$PATH
else
    installed_share=/usr/share
    path=$PATH
fi
cp "$installed_share/mime/packages/$mime_xml" "$share/mime/packages/"
cp "$installed_share/applications/$desktop_id" "$share/applications/"
update-mime-database "$share/mime" 2>/dev/null
update-desktop-database "$share/applications"
data_dirs=$share:/usr/share
cp "$stage"/usr/share/wave-interference/examples/beats.wave "$stage/files/lab3.wave"
gio_environment=(env HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/.config"
    XDG_DATA_HOME="$stage/home/.local/share" XDG_DATA_DIRS="$data_dirs" PATH="$path"
    GIO_USE_VFS=local DBUS_SESSION_BUS_ADDRESS=disabled:)
# In English, whatever the desktop's language, for the answers to be read.
detected=$("${gio_environment[@]}" LC_ALL=C.UTF-8 gio info -a standard::content-type "$stage/files/lab3.wave" |
    sed -n 's/^ *standard::content-type: //p')
if [[ $detected != "$mime_type" ]]; then
    echo "package-check: lab3.wave is taken for ${detected:-nothing}, not $mime_type" >&2
    exit 1
fi
default=$("${gio_environment[@]}" LC_ALL=C.UTF-8 gio mime "$mime_type" | sed -n 's/^Default application for .*: //p')
if [[ $default != "$desktop_id" ]]; then
    echo "package-check: $mime_type opens with ${default:-no application}, not $desktop_id" >&2
    exit 1
fi
exit_at=$("$build/tests/support/wave-layout" Command2)
if ! "$root/tests/xvfb-run.sh" -- "${gio_environment[@]}" bash -c '
    gio open "$1" || { echo "gio open failed" >&2; exit 1; }
    for _ in $(seq 500); do
        window=$(xdotool search --onlyvisible --classname wave-interference | head -1) || true
        [[ -n $window ]] && break
        sleep 0.02
    done
    [[ -n $window ]] || { echo "no window opened" >&2; exit 1; }
    pid=$(xdotool getwindowpid "$window")
    # The program was started with the file itself, not merely started.
    started=$(tr "\0" "\n" <"/proc/$pid/cmdline")
    xdotool mousemove --window "$window" $2 click 1
    for _ in $(seq 250); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then echo "Exit did not end the program" >&2; kill "$pid"; exit 1; fi
    if ! grep -qxF "$1" <<<"$started"; then
        echo "the program was started as: $(tr "\n" " " <<<"$started")" >&2
        exit 1
    fi
' bash "$stage/files/lab3.wave" "$exit_at"; then
    echo "package-check: gio open lab3.wave did not open it in the program" >&2
    exit 1
fi

if [[ $install == no ]]; then
    echo "package-check: unpacked, opened, ended with status 0 on Exit, and opened lab3.wave by its type"
else
    echo "package-check: installed, opened, ended with status 0 on Exit, opened lab3.wave by its type, removed"
fi
