#!/usr/bin/env bash
# Sets up, builds and runs every test headless; exits non-zero on any failure.
#  1. Lint: clang-format and clang-tidy on the project's sources.
#  2. The Release build: unit and window tests offscreen, at a device pixel
#     ratio of 2 and in a real X window under Xvfb, the memcheck runs, and
#     each benchmark once, briefly.
#  3. The Debian package: built, checked with lintian, its desktop entry and
#     metainfo validated, started under Xvfb from the unpacked package (or,
#     with CI=true, installed, started and removed), ended with Exit.
#  4. A clang build with AddressSanitizer and UndefinedBehaviorSanitizer: all
#     the tests again, and each fuzz target for WAVE_FUZZ_SECONDS (60).
# Its output ends, however it ends, with what the tests it ran skipped and
# why. With CI=true a test that skips for want of a tool or server fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tested=()
list_skips() {
    local status=$?
    if ((${#tested[@]})); then
        echo
        scripts/skipped.sh "${tested[@]}" || true
    fi
    exit "$status"
}
trap list_skips EXIT
scripts/setup.sh --tests
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWAVE_SANITIZE=ON -DWAVE_FUZZ=ON -DWAVE_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DWAVE_FUZZ_SECONDS="${WAVE_FUZZ_SECONDS:-60}" >/dev/null
scripts/lint.sh build/release build/sanitize

tested+=(build/release)
ctest --test-dir build/release --output-on-failure --parallel "$jobs"

scripts/package-check.sh build/release

cmake --build build/sanitize --parallel "$jobs"
tested+=(build/sanitize)
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
