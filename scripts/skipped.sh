#!/usr/bin/env bash
# Lists what the last CTest run in each build folder skipped, and why: the
# QtTest cases that skipped (their "SKIP   :" lines), the tests left out for
# want of a tool (their "SKIP:" line) and the tests disabled (no command), one
# line per reason with the tests it struck, read from CTest's log of the run
# (Testing/Temporary/LastTest.log).
#   scripts/skipped.sh BUILD-DIR...
set -euo pipefail

logs=()
for build in "$@"; do
    log=$build/Testing/Temporary/LastTest.log
    [[ -f $log ]] && logs+=("$log")
done

list=
if ((${#logs[@]})); then
    # Each test's output follows its "N/M Testing: NAME" line. A case's line
    # is "SKIP   : Class::function(data tag) reason".
    list=$(awk '
        /^[0-9]+\/[0-9]+ Testing: / { test = $3; next }
        /^SKIP   : / {
            line = substr($0, 11)
            cut = index(line, " ")
            paren = index(line, "(")
            if (paren > 0 && paren < cut) {
                end = index(substr(line, paren), ") ")
                if (end > 0) cut = paren + end
            }
            record(substr(line, cut + 1))
            next
        }
        /^SKIP: / { record(substr($0, 7)); next }
        /^Command: ""$/ { record("disabled in tests/CMakeLists.txt, which says why"); next }
        function record(reason) {
            if (!(reason in cases)) order[++reasons] = reason
            cases[reason]++
            if (index(" " tests[reason] ", ", " " test ", ") == 0)
                tests[reason] = tests[reason] (tests[reason] == "" ? "" : ", ") test
        }
        END {
            for (i = 1; i <= reasons; i++) {
                r = order[i]
                printf "  %s\n    %d %s in %s\n", r, cases[r], cases[r] == 1 ? "case" : "cases", tests[r]
            }
        }' "${logs[@]}")
fi

if [[ -n $list ]]; then
    echo "Skipped, and why:"
    echo "$list"
    if [[ ${CI:-} != true ]]; then
        echo "(With CI=true, a skip for a missing tool or server fails instead.)"
    fi
else
    echo "Skipped: nothing."
fi
