#!/usr/bin/env bash
# Sets up, builds and runs every test headless; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/release --output-on-failure --parallel "$(nproc)"
