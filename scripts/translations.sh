#!/usr/bin/env bash
# Brings every translations/*.ts up to date with the texts in the sources
# (new ones come in unfinished, gone ones go), then says how many each
# language still lacks.
#   scripts/translations.sh [build-dir]    (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cmake --build "$build" --target update_translations
for ts in translations/*.ts; do
    said=$(/usr/lib/qt6/bin/lrelease "$ts" -qm /dev/null)
    unfinished=$(grep -o '[0-9]* unfinished' <<<"$said" || echo "0 unfinished")
    untranslated=$(grep -o '[0-9]* untranslated' <<<"$said" || echo "0 untranslated")
    echo "$ts: $unfinished, $untranslated"
done
