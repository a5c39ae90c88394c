# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts and the end-to-end tests that start an X server.

# within SECONDS COMMAND...: runs the command until it succeeds, its output discarded, and
# returns 1 once SECONDS (whole) of wall clock have passed, however long each try takes.
# The command runs in this shell, so that it may set variables.
within() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# Starts a private Xvfb on a display number it picks itself, without resets
# between clients. start_xvfb DIR SCREEN: writes the number into DIR/display, its log
# into DIR/xvfb.log and its PID into DIR/xvfb.pid, by which the caller stops it, and
# exports DISPLAY.
start_xvfb() {
    local dir=$1 screen=$2
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
        3>"$dir/display" 2>"$dir/xvfb.log" &
    echo $! >"$dir/xvfb.pid"
    if ! within 10 test -s "$dir/display"; then
        echo "Xvfb gave no display number: $(cat "$dir/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$dir/display")"
    export DISPLAY
}
