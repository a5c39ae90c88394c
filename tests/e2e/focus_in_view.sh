#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At a scale factor of 3 on a 1600x1200 screen the window is smaller than its controls:
# the control with the keyboard focus stands inside the window at start and after Tab,
# and the mouse wheel over the board moves the view.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
XVFB_SCREEN=1600x1200x24 start_x
export QT_SCALE_FACTOR=3
start_window
# Without a window manager nothing gives the window the keyboard focus; a user's click would.
[ -n "${E2E_WM:-}" ] || xdotool windowfocus "$main"
client=$(client_geometry "$main")
IFS=', x' read -r client_x client_y client_width client_height <<<"$client"

# The focused control, "x y width height role name", once it is the one named.
focused_is() {
    local x y width height what
    read -r x y width height what <<<"$(atspi focused)"
    [ "$what" = "$1" ] || return 1
    focused="$x,$y ${width}x$height"
    [ "$x" -ge "$client_x" ] && [ "$y" -ge "$client_y" ] &&
        [ $((x + width)) -le $((client_x + client_width)) ] &&
        [ $((y + height)) -le $((client_y + client_height)) ]
}
focused_is "push button Start" || fail "Start at $focused, outside the window $client"
at_start=$focused
key_in "$main" Tab
wait_until 10 "the focus on the check box" eval 'atspi focused | grep -q "check box"'
focused_is "check box Zeige Suchstrategie" ||
    fail "the check box at $focused, outside the window $client"
after_tab=$focused

read -r board_x board_y board_width board_height <<<"$(atspi extents table Spielfeld)"
xdotool mousemove $((board_x + board_width / 2)) $((board_y + board_height / 2))
xdotool click --repeat 5 4 # the wheel away from the user, five notches: the view up
board_moved() {
    local y
    read -r _ y _ _ <<<"$(atspi extents table Spielfeld)"
    [ "$y" -gt "$board_y" ]
}
wait_until 10 "move of the board by the wheel from y = $board_y" board_moved
read -r _ board_after _ _ <<<"$(atspi extents table Spielfeld)"

close_window "$main" "closed"
echo "scale 3 on 1600x1200${E2E_WM:+ under $E2E_WM}: window $client; focused Start at $at_start," \
    "after Tab the check box at $after_tab; five wheel notches over the board moved it" \
    "from y = $board_y to $board_after; closed, exit code 0"
