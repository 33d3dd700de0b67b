#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then
# configures the project in Release in build/release and builds it.
#   scripts/setup.sh [--tests] [--no-build]
#     --tests      also the packages the tests need, and the benchmarks
#     --no-build   configure only (scripts/run.sh builds just the program)
# The program's path and the tests' configure build/release alike, warnings
# as errors in both, so that neither recompiles what the other built; the
# benchmarks are only added to it, which changes no compile command.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=no
build=yes
for argument in "$@"; do
    case $argument in
    --tests) tests=yes ;;
    --no-build) build=no ;;
    *) echo "usage: $0 [--tests] [--no-build]" >&2; exit 2 ;;
    esac
done

packages=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libpng-dev
          libfontconfig-dev fonts-liberation libpulse-dev libcups2-dev)
options=(-DCMAKE_BUILD_TYPE=Release -DWAVE_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if [[ $tests == yes ]]; then
    packages+=(xvfb xauth xdotool locales clang libclang-rt-14-dev clang-tidy clang-format valgrind
              libbenchmark-dev desktop-file-utils appstream dpkg-dev file lintian weston
              qt6-wayland libweston-10-dev x11-utils librsvg2-bin gnuplot-nox python3-matplotlib
              help2man cups-daemon cups-client printer-driver-cups-pdf poppler-utils sox
              pulseaudio pulseaudio-utils)
    options+=(-DWAVE_BENCH=ON)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

cmake -S . -B build/release "${options[@]}"
if [[ $build == yes ]]; then
    cmake --build build/release --parallel "$(nproc)"
fi
