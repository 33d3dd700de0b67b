#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then
# configures the project in Release in build/release and builds it.
#   scripts/setup.sh [--tests] [--no-build]
#     --tests      also the packages the tests need, and the benchmarks
#     --no-build   configure only (scripts/run.sh builds just the program)
# Installing needs root or sudo. It never removes a package: one that apt
# could install only by removing another (pulseaudio on a desktop whose sound
# is PipeWire's) is left out and named, with what the user can do, and the
# set-up goes on without it; the tests that needed it say so and skip. Exits
# 3 when packages are missing and there is neither root nor sudo to install
# them, 4 when the build itself cannot have what it needs.
# The program's path and the tests' configure build/release alike, warnings
# as errors in both, so that neither recompiles what the other built; the
# benchmarks are only added to it, which changes no compile command.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=no
build=yes
skipped=()
for argument in "$@"; do
    case $argument in
    --tests) tests=yes ;;
    --no-build) build=no ;;
    *) echo "usage: $0 [--tests] [--no-build]" >&2; exit 2 ;;
    esac
done

packages=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev
          qt6-translations-l10n libgl-dev libpng-dev
          libfontconfig-dev fonts-liberation libpulse-dev libcups2-dev)
build_packages=" ${packages[*]} "
options=(-DCMAKE_BUILD_TYPE=Release -DWAVE_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if [[ $tests == yes ]]; then
    packages+=(xvfb xauth xdotool locales clang libclang-rt-14-dev clang-tidy clang-format valgrind
              libbenchmark-dev desktop-file-utils appstream dpkg-dev file lintian weston
              qt6-wayland libweston-10-dev x11-utils librsvg2-bin gnuplot-nox python3-matplotlib
              help2man cups-daemon cups-client printer-driver-cups-pdf poppler-utils sox
              pulseaudio pulseaudio-utils pipewire-bin wireplumber libglib2.0-bin shared-mime-info)
    options+=(-DWAVE_BENCH=ON)
fi

# Tells whether a package is installed.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done

# What apt would remove to install these (a dry run, as anyone may make),
# one package a line; empty when nothing. Fails when apt cannot install them.
removals() {
    local plan
    plan=$(LC_ALL=C apt-get install -s -q --no-install-recommends "$@" 2>&1) || {
        echo "$plan" | grep '^E:' | head -1 >&2
        return 1
    }
    echo "$plan" | awk '$1 == "Remv" { print $2 }'
}

if ((${#missing[@]})); then
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: missing packages: ${missing[*]}; there is no sudo here, so install them" \
                "as root (su -c 'apt-get install ${missing[*]}'), or with sudo once it is set up," \
                "then run this again" >&2
            exit 3
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q

    # Nothing of the user's is removed: where the whole list would remove
    # something, each package is tried alone, and those that would are left
    # out.
    install=("${missing[@]}")
    if ! gone=$(removals "${missing[@]}" 2>/dev/null) || [[ -n $gone ]]; then
        install=()
        for p in "${missing[@]}"; do
            if ! gone=$(removals "$p" 2>&1); then
                echo "setup: not installing $p: apt cannot install it here (${gone:-no reason given})" >&2
                skipped+=("$p")
            elif [[ -n $gone ]]; then
                echo "setup: not installing $p: it would remove ${gone//$'\n'/ }, which this system" \
                    "has and which this set-up never removes." >&2
                if [[ $p == pulseaudio ]]; then
                    echo "setup: the sound tests run on a PipeWire of their own instead, and their" \
                        "PulseAudio runs skip. To have those too, install pulseaudio yourself," \
                        "knowing what apt removes with it (apt-get install pulseaudio)." >&2
                else
                    echo "setup: the tests that need it skip and say so. To have them, install it" \
                        "yourself, knowing what apt removes with it (apt-get install $p)." >&2
                fi
                skipped+=("$p")
            else
                install+=("$p")
            fi
        done
        for p in "${skipped[@]}"; do
            if [[ $build_packages == *" $p "* ]]; then
                echo "setup: the build needs $p; install it, then run this again" >&2
                exit 4
            fi
        done
    fi
    if ((${#install[@]})); then
        echo "Installing: ${install[*]}"
        # --no-remove: should the packages together still want a removal,
        # apt stops rather than removes.
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
            --no-remove "${install[@]}"
    fi
fi

cmake -S . -B build/release "${options[@]}"
if [[ $build == yes ]]; then
    cmake --build build/release --parallel "$(nproc)"
fi
