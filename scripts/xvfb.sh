# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced: starts a private Xvfb on a display number it picks itself, without resets
# between clients. start_xvfb DIR SCREEN: writes the number into DIR/display, its log
# into DIR/xvfb.log and its PID into DIR/xvfb.pid, by which the caller stops it, and
# exports DISPLAY.
start_xvfb() {
    local dir=$1 screen=$2
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
        3>"$dir/display" 2>"$dir/xvfb.log" &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 500); do
        [ -s "$dir/display" ] && break
        sleep 0.02
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb gave no display number: $(cat "$dir/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$dir/display")"
    export DISPLAY
}
