#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Declining to search on ends the program at once with exit code 0, whether by Escape,
# by a click on "Abbrechen" or by closing the dialog; and so does closing the main window
# while a displayed search runs.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x

for way in escape click close; do
    start_app
    dialog=$(start_search)
    case $way in
    escape) key_in "$dialog" Escape ;;
    click) click_control "push button" Abbrechen ;;
    close) "$WMCLOSE" "$dialog" ;;
    esac
    expect_exit 5 0 "$way"
    echo "$way: exit code 0"
done

start_window
start_displayed_search "$main" Page_Up # a pause of 100 ms
# The search runs: a queen is drawn, and no solution is reached yet.
wait_until 10 "a queen on the board" queen_on_board "$main"
! xdotool search --onlyvisible --name '^Informationen$' >/dev/null || fail "a solution already"
screenshot "$main" displayed-search.png
close_window "$main" "closed during a search" 5
echo "closed during a displayed search: exit code 0"
