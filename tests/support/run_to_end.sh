#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Qt Test program and passes it only when it ran to its end: exit code 0 and Qt
# Test's closing totals line with no failure. A program that ends early, by std::exit or
# by the program under test asking to end, prints no totals and fails, whatever its code.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
code=${PIPESTATUS[0]}
if [ "$code" -ne 0 ]; then
    exit "$code"
fi
if ! grep -Eq '^Totals: [0-9]+ passed, 0 failed' "$log"; then
    echo "FAIL: $(basename "$1") ended with exit code 0 before its closing totals line"
    exit 1
fi
