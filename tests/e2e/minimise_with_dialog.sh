#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window, minimised and restored while a solution's dialog is open, shows no
# scroll bars: its size is unchanged and its controls fit. Without a window manager the
# window is unmapped and mapped again, as a window manager does when it minimises.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
dialog=$(start_search)
before=$(client_geometry "$main")
[ "$(atspi count "scroll bar")" -eq 0 ] || fail "scroll bars before minimising"

# Whether the window is minimised ("Iconic") or shown ("Normal"), as its window manager
# says, or where there is none, whether it is mapped.
in_state() {
    if [ -n "${E2E_WM:-}" ]; then
        xprop -id "$main" WM_STATE | grep -q "window state: $1"
    elif [ "$1" = Iconic ]; then
        xwininfo -id "$main" | grep -q "Map State: IsUnMapped"
    else
        xwininfo -id "$main" | grep -q "Map State: IsViewable"
    fi
}
if [ -n "${E2E_WM:-}" ]; then
    xdotool windowminimize "$main"
else
    xdotool windowunmap "$main"
fi
wait_until 10 "the main window minimised" in_state Iconic
if [ -n "${E2E_WM:-}" ]; then
    xdotool windowactivate "$main"
else
    xdotool windowmap "$main"
fi
wait_until 10 "the main window restored" in_state Normal
# Qt hears of the restore after the X server does: wait until the board shows again.
wait_until 10 "the board on the accessibility bus" atspi extents table Spielfeld
after=$(client_geometry "$main")
bars=$(atspi count "scroll bar")
screenshot "$main" restored_with_dialog.png
[ "$after" = "$before" ] || fail "the window changed from $before to $after"
[ "$bars" -eq 0 ] || fail "$bars scroll bars after restoring the window at $after"

key_in "$dialog" Escape
expect_exit 10 0 "Abbrechen"
echo "minimised and restored${E2E_WM:+ under $E2E_WM} with the dialog open: window $after" \
    "as before, no scroll bar; Abbrechen, exit code 0"
