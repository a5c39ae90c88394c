#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a usable display the program ends with exit code 1 and one German line on
# standard error naming each display it tried, and no other: no abort, no advice to
# reinstall. By default it tries X11 and then Wayland; QT_QPA_PLATFORM chooses one, and
# a platform that Qt does not know is named as such.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=lib/qt_environment.sh
source "$(dirname "$0")/lib/qt_environment.sh"
clear_qt_environment
unset WAYLAND_DISPLAY

# check DISPLAY NAMED [NOT_NAMED [VARIABLE=VALUE...]]: DISPLAY as it is set, or "" for not
# set; the pattern the line must hold, one it must not, and the rest of the environment.
check() {
    local display=$1 named=$2 not_named=${3:-} code=0 lines
    shift 3 || shift $#
    local unset=(-u DISPLAY)
    [ -z "$display" ] || unset=("DISPLAY=$display")
    env "${unset[@]}" XDG_RUNTIME_DIR="$work" "$@" "$ACHTDAMEN" 2>"$work/err" >/dev/null ||
        code=$?
    lines=$(wc -l <"$work/err")
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "$named" "$work/err" ||
        { [ -n "$not_named" ] && grep -q "$not_named" "$work/err"; } ||
        grep -qi reinstall "$work/err"; then
        echo "FAIL: DISPLAY='$display' $*: exit code $code, $lines lines:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    echo "DISPLAY='$display' $*: exit code 1, $(cat "$work/err")"
}

# The German quotation marks around a name.
open='„' close='“'
# A display number that no server of this machine has, and a Wayland display that is
# not there either.
number=987
while [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
done
check "" "Anzeige.*DISPLAY ist nicht gesetzt.*Wayland-Anzeige ${open}wayland-0${close}"
check ":$number" "Anzeige ${open}:$number${close} und zur Wayland-Anzeige ${open}wayland-0${close}"
check "no display at all" "Anzeige ${open}no display at all${close}"
check ":$number" "^[^:]*: Keine Verbindung zur Anzeige ${open}:$number${close} möglich" Wayland QT_QPA_PLATFORM=xcb
check "" "Anzeige.*DISPLAY ist nicht gesetzt" Wayland QT_QPA_PLATFORM=xcb
check ":$number" "Keine Verbindung zur Wayland-Anzeige ${open}nowhere-7${close} möglich" ":$number\|DISPLAY" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-7
check "" "Wayland-Anzeige ${open}wayland-0${close}" "DISPLAY" QT_QPA_PLATFORM=wayland
check ":$number" "^[^:]*: Keine grafische Oberfläche verfügbar (Qt-Plattform ${open}nosuch${close})\.$" \
    "Verbindung" QT_QPA_PLATFORM=nosuch
