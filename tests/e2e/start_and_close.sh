#!/usr/bin/env bash
# The real program opens its window where the layout puts it and ends with exit code 0
# when the window is closed.
source "$(dirname "$0")/xsession.sh"
start_x
start_app
main=$(wait_for_window 'Acht-Damen-Problem')
sleep 0.5
screenshot "$main" start.png

geometry=$(xdotool getwindowgeometry "$main")
grep -q 'Position: 202,230' <<<"$geometry" || fail "window not at 202,230: $geometry"
grep -q 'Geometry: 490x554' <<<"$geometry" || fail "window not 490x554: $geometry"

"$WMCLOSE" "$main"
wait_for_exit 10
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "window opened and closed; exit code 0"
