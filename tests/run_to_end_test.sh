#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test runner tested: run_to_end.sh passes a Qt Test program that ran to its end and
# fails one that reports a failure, exits non-zero after passing totals, or ends before
# its totals.
set -euo pipefail
runner=$(dirname "$0")/support/run_to_end.sh
passing='echo "PASS   : T::a()"; echo "Totals: 3 passed, 0 failed, 0 skipped, 0 blacklisted, 5ms"'
failures=0

# expect pass|fail WHAT SCRIPT: runs the shell script SCRIPT as the program under test.
expect() {
    local wanted=$1 what=$2 script=$3 got=pass
    "$runner" bash -c "$script" >/dev/null 2>&1 || got=fail
    if [ "$got" = "$wanted" ]; then
        echo "ok: $what: $got"
    else
        echo "FAIL: $what: $got, not $wanted"
        failures=$((failures + 1))
    fi
}

expect pass "ran to its end" "$passing"
expect fail "a failing totals line, exit code 0" \
    'echo "Totals: 2 passed, 1 failed, 0 skipped, 0 blacklisted, 5ms"'
expect fail "a failing totals line, exit code 1" \
    'echo "Totals: 2 passed, 1 failed, 0 skipped, 0 blacklisted, 5ms"; exit 1'
expect fail "exit code 1 after passing totals" "$passing; exit 1"
expect fail "killed after passing totals" "$passing; kill -SEGV \$\$"
expect fail "ended before its totals, exit code 0" 'echo "PASS   : T::a()"; exit 0'
expect fail "ended before its totals, exit code 1" 'echo "PASS   : T::a()"; exit 1'
expect fail "totals only inside another line" 'echo "QDEBUG : Totals: 1 passed, 0 failed"'
[ "$failures" -eq 0 ]
