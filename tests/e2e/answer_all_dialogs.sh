#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Enter answers each of the 92 dialogs, and an Enter that the main window gets while a
# dialog is open answers none; then the program waits with an empty board, the main
# window has the keyboard again, and Enter on Start starts a new search.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
dialog=$(start_search)
# The marks are painted while the dialog handles its messages.
wait_until 10 "marks at the first solution" queen_on_board "$main"
screenshot "$main" first-solution.png

# An Enter sent to the main window while the dialog has the keyboard is not for the
# dialog. The program reads its keys in order: once a Tab sent to the dialog after it has
# moved the dialog's focus to Abbrechen, that Enter has been handled.
wait_until 10 "keyboard focus on the first dialog" has_focus "$dialog"
xdotool key --window "$main" Return
xdotool key --window "$dialog" Tab 2>/dev/null || fail "an Enter in the main window closed the dialog"
on_cancel() { [[ $(atspi focused) == *" push button Abbrechen" ]]; }
wait_until 10 "focus on Abbrechen in the first dialog (was it answered?)" on_cancel
[ "$(atspi text text "Lösung Nr.:")" = 1 ] || fail "an Enter in the main window answered the dialog"
key_in "$dialog" shift+Tab

for _ in $(seq 2 92); do
    key_in "$dialog" Return
    dialog=$(wait_for_next_window '^Informationen$' "$dialog")
done
key_in "$dialog" Return
wait_until_gone '^Informationen$'
sleep 1 # time for a 93rd dialog that must not come
! xdotool search --onlyvisible --name '^Informationen$' >/dev/null || fail "a 93rd dialog"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the last dialog"
screenshot "$main" after-search.png
darkest=$(darkest_on_board "$shots/after-search.png" "$main")
awk -v d="$darkest" 'BEGIN { exit !(d > 0.3) }' || fail "marks left on the board (darkest $darkest)"

# The keyboard is back in the main window, on the check box that Start moved the focus
# to: back over the counter to Start, and Enter starts a new search.
key_in "$main" shift+Tab shift+Tab Return
dialog=$(wait_for_window '^Informationen$')
key_in "$dialog" Escape
expect_exit 10 0 "cancelled in the second search"
echo "92 dialogs answered with Enter; board empty; Enter started a new search; exit code 0"
