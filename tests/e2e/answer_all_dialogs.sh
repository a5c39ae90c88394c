#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Enter answers each of the 92 dialogs; then the program waits with an empty board, the
# main window has the keyboard again, and Enter on Start starts a new search.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
dialog=$(start_search)
# The marks are painted while the dialog handles its messages.
wait_until 10 "marks at the first solution" queen_on_board "$main"
screenshot "$main" first-solution.png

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
