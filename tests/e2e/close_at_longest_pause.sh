#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With the display on and the longest pause (1000 ms), closing the window ends the
# program within about one pause, with exit code 0.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
start_displayed_search "$main" End # a pause of 1000 ms
wait_until 10 "a queen on the board" queen_on_board "$main" # the search is in a pause
screenshot "$main" longest-pause.png

started=$(date +%s%N)
close_window "$main" "closed during the longest pause" 5
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "ended $elapsed_ms ms after the close, exit code 0"
# One pause, and a margin for a loaded machine and the sanitizers' check at the end.
[ "$elapsed_ms" -le 3000 ] || fail "took $elapsed_ms ms to end"
