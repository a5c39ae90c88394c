#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a usable display the program ends with exit code 1 and one German line on
# standard error naming the display: no abort, no advice to reinstall.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
while read -r variable; do
    unset "$variable"
done < <(compgen -e | grep '^QT_' || true)

# DISPLAY as it is set, or "" for not set; then the text the line must name.
check() {
    local display=$1 named=$2 code=0 lines
    if [ -z "$display" ]; then
        env -u DISPLAY XDG_RUNTIME_DIR="$work" "$ACHTDAMEN" 2>"$work/err" >/dev/null || code=$?
    else
        env DISPLAY="$display" XDG_RUNTIME_DIR="$work" "$ACHTDAMEN" 2>"$work/err" >/dev/null ||
            code=$?
    fi
    lines=$(wc -l <"$work/err")
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "Anzeige.*$named" "$work/err" ||
        grep -qi reinstall "$work/err"; then
        echo "FAIL: DISPLAY='$display': exit code $code, $lines lines:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    echo "DISPLAY='$display': exit code 1, $(cat "$work/err")"
}

check "" "DISPLAY ist nicht gesetzt"
# A display number that no server of this machine has.
number=987
while [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
check ":$number" ":$number"
check "no display at all" "no display at all"
