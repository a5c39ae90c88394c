#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window appears at its final outer rectangle: the screen, grabbed again and again
# from before the start until the window is up, shows nothing but that rectangle (or
# nothing at all before the first frame is drawn), never a larger or smaller frame first.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"
start_x
"$SCREENGRABS" "${GRAB_SECONDS:-2}" >"$work/grabs" &
grabs_pid=$!
wait_until 10 "the first screen grab" test -s "$work/grabs"
start_app
main=$(wait_for_window 'Acht-Damen-Problem')
atspi centre "push button" Start >/dev/null
wait "$grabs_pid" || fail "the screen grabs failed"
outer=$(outer_geometry "$main")
sequence=$(grep -v -e '^grabs ' -e ' none$' "$work/grabs" | cut -d' ' -f2- | uniq | paste -sd';')
echo "screen grabs, milliseconds after the first and what shows: $(grep -v '^grabs ' "$work/grabs" | paste -sd';') ($(grep '^grabs ' "$work/grabs"))"
[ "$sequence" = "$outer" ] || fail "the window showed as $sequence before its outer rectangle $outer"
"$WMCLOSE" "$main"
expect_exit 10 0 "closed"
echo "first map${E2E_WM:+ under $E2E_WM}: only $outer shown; closed, exit code 0"
