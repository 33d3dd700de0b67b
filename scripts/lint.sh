#!/usr/bin/env bash
# clang-format (no changes allowed) and clang-tidy (no findings allowed) on
# the project's own sources.
#   scripts/lint.sh [release-build [sanitizer-build]]
# The builds' compile_commands.json tell clang-tidy how each file is compiled;
# the fuzz targets exist only in the sanitizer build.
set -euo pipefail
# Build folders given on the command line are taken from where the user started.
root=$(dirname "$(dirname "$(realpath "$0")")")
release=$(realpath -m "${1:-$root/build/release}")
sanitize=$(realpath -m "${2:-$root/build/sanitize}")
cd "$root"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files formatted"

# tidy DB FILE...: clang-tidy on the files, without its "N warnings generated"
# chatter about system headers.
tidy() {
    local db=$1
    shift
    local status=0
    printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$db" --quiet \
        2> >(grep -v 'warnings generated' >&2) || status=$?
    return $status
}
mapfile -t units < <(git ls-files '*.cpp' | grep -v '^fuzz/')
tidy "$release" "${units[@]}"
if [[ -f $sanitize/compile_commands.json ]]; then
    mapfile -t fuzzers < <(git ls-files 'fuzz/*.cpp')
    tidy "$sanitize" "${fuzzers[@]}"
fi
echo "clang-tidy: no findings"
