#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window appears at its final outer rectangle: from the X server's events, every
# place and size at which a top-level window (the program's, or the frame around it)
# showed from before the start until the window is up is that rectangle, never a larger
# or smaller frame first, however briefly.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
"$MAPWATCH" >"$work/shown" &
watch_pid=$!
wait_until 10 "the watch of the windows" grep -q '^watching$' "$work/shown"
start_window
# The watch has seen the window at its designed place, which fits this screen.
outer="202,230 490x554"
last_shown() {
    [ "$(tail -n1 "$work/shown" | cut -d' ' -f3-)" = "$outer" ]
}
wait_until 10 "the window's outer rectangle $outer in the watch" last_shown
stop "$watch_pid"
sequence=$(grep -v '^watching$' "$work/shown" | cut -d' ' -f3- | uniq | paste -sd';')
echo "windows shown, milliseconds after the watch's start, window and rectangle: $(grep -v '^watching$' "$work/shown" | paste -sd';')"
[ "$(outer_geometry "$main")" = "$outer" ] || fail "the window stands at $(outer_geometry "$main")"
[ "$sequence" = "$outer" ] || fail "the window showed as $sequence before its outer rectangle $outer"
close_window "$main" "closed"
echo "first map${E2E_WM:+ under $E2E_WM}: only $outer shown; closed, exit code 0"
