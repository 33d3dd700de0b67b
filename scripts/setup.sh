#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), then
# configures and builds the project in Release into build/release.
#   scripts/setup.sh            packages to build and run the program
#   scripts/setup.sh --tests    also those the tests need
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation)
bench=OFF
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(xvfb xauth xdotool locales clang libclang-rt-14-dev clang-tidy clang-format valgrind
              libbenchmark-dev desktop-file-utils appstream dpkg-dev file lintian weston
              qt6-wayland libweston-10-dev x11-utils librsvg2-bin gnuplot-nox python3-matplotlib
              help2man)
    bench=ON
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

werror=OFF
[[ "${CI:-}" == "true" || "${1:-}" == "--tests" ]] && werror=ON
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWAVE_WERROR="$werror" -DWAVE_BENCH="$bench" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build/release --parallel "$(nproc)"
