#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server goes away during a displayed search: the program ends with exit code 1
# and one German line that names the display.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
start_displayed_search "$main" End # a pause of 1000 ms
wait_until 10 "a queen on the board" queen_on_board "$main" # the search is in a pause

kill "$x_pid"
wait "$x_pid" 2>/dev/null || true
x_pid=""
expect_exit 10 1 "the X server gone"
expected='achtdamen: Die Verbindung zur Anzeige „'$DISPLAY'“ ist abgebrochen; das Programm wird beendet.'
[ "$(cat "$work/app.log")" = "$expected" ] || fail "standard error was: $(cat "$work/app.log")"
echo "exit code 1; standard error: $expected"
