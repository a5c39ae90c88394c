#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The solution dialog and the error box are dialogs of the main window: WM_TRANSIENT_FOR
# names it, their hints ask for closing but neither minimising nor maximising, the window
# manager (openbox, mutter) offers closing but no maximising, openbox minimises the main
# window with them, they stand centred on the screen, and the main window has the
# keyboard again once they close.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"

# Checks window $1, a dialog, and prints what xprop says of it; $2 names it.
check_dialog() {
    local dialog=$1 what=$2 transient actions centre
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR)
    echo "$what: $transient"
    [[ $transient =~ (0x[0-9a-f]+)$ ]] || fail "$what: no WM_TRANSIENT_FOR"
    [ "$((BASH_REMATCH[1]))" -eq "$main" ] || fail "$what: transient for another window"
    if [ -n "${E2E_WM:-}" ]; then
        wait_until 10 "$what: allowed actions" xprop -id "$dialog" -notype _NET_WM_ALLOWED_ACTIONS
        actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
        echo "$what: $actions"
        [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$what: cannot be closed"
        # Openbox offers minimising every dialog whatever its hints say; minimising a
        # dialog minimises the window it belongs to with it (see below).
        [[ $actions != *MAXIMIZE* ]] || fail "$what: can be maximised"
    fi
    # Its hints ask for neither minimising nor maximising, but for closing: _MOTIF_WM_HINTS
    # functions listed one by one (without MWM_FUNC_ALL, 1), with MWM_FUNC_CLOSE (32) and
    # without MWM_FUNC_MINIMIZE (8) and MWM_FUNC_MAXIMIZE (16), decorations without
    # their buttons (32, 64). Openbox offers closing whatever the hints say, mutter not.
    motif=$(xprop -id "$dialog" _MOTIF_WM_HINTS)
    echo "$what: $motif"
    [[ $motif =~ =\ *0x([0-9a-f]+),\ *0x([0-9a-f]+),\ *0x([0-9a-f]+) ]] ||
        fail "$what: no _MOTIF_WM_HINTS"
    (((0x${BASH_REMATCH[2]} & 0x21) == 0x20)) || fail "$what: its hints allow no closing"
    (((0x${BASH_REMATCH[2]} & 0x18) == 0 && (0x${BASH_REMATCH[3]} & 0x60) == 0)) ||
        fail "$what: its hints allow minimising or maximising"
    # Its client area centred on the screen, to a pixel or two.
    centre=$(client_geometry "$dialog" | awk -F'[, x]' '{ print $1 + $3 / 2, $2 + $4 / 2 }')
    echo "$what: centre at $centre"
    awk -v c="$centre" -v s="$(screen_size)" 'BEGIN { split(c, p, " "); split(s, screen, " ");
        exit !((p[1] - screen[1] / 2) ^ 2 <= 4 && (p[2] - screen[2] / 2) ^ 2 <= 4) }' ||
        fail "$what: not centred on the screen"
}

is_iconic() {
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'
}

is_normal() {
    xprop -id "$1" WM_STATE | grep -q 'window state: Normal'
}

start_x
start_window

# A displayed search with pauses of 100 ms.
start_displayed_search "$main" Page_Up
dialog=$(wait_for_window '^Informationen$' 30)
check_dialog "$dialog" "solution dialog"
key_in "$dialog" Return
# The keyboard is back, on the check box: two steps back reach the counter, shown since
# the solution, and a non-number there makes the next solution show the error box.
key_in "$main" shift+Tab shift+Tab ctrl+a x
box=$(wait_for_window '^achtdamen$' 30)
check_dialog "$box" "error box"
if [ "${E2E_WM:-}" = openbox ]; then
    # Minimised, the box takes the main window with it, and both come back together
    # (mutter offers no minimising of a dialog: see minimise_with_dialog.sh).
    xdotool windowminimize "$box"
    wait_until 10 "main window minimised with the box" is_iconic "$main"
    xdotool windowactivate "$box"
    wait_until 10 "main window back with the box" is_normal "$main"
    echo "error box minimised and restored with the main window"
fi
key_in "$box" Return
wait_until_gone '^achtdamen$'
# The keyboard is back in the main window.
key_in "$main" ctrl+a
close_window "$main" "closed after the error"
