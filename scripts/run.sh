#!/usr/bin/env bash
# Sets up, builds the program (and nothing else) and starts it; any
# arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build
cmake --build build/release --parallel "$(nproc)" --target wave-interference
exec build/release/app/wave-interference "$@"
