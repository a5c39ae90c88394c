#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The session's helpers tested: wait_until gives up at its deadline however slow each try
# is; expect_exit fails a program that ends with another exit code or does not end;
# start_window fails for a program that ends before its window shows, and close_window
# for one that had ended before the close, ends with another exit code or does not end;
# the accessibility lookup finds a control by role and name, and fails for a name or role
# that is not there; importing it runs nothing.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"

# expect pass|fail WHAT COMMAND...: runs the command in a subshell, where a helper's
# fail ends only the subshell.
expect() {
    local wanted=$1 what=$2 got=pass
    shift 2
    ("$@") >/dev/null 2>&1 || got=fail
    [ "$got" = "$wanted" ] || fail "$what: $got, not $wanted"
    echo "ok: $what: $got"
}

# A try that takes 0.3 s and fails; counted in a file, as it runs in a subshell.
slow_try() {
    echo >>"$work/tries"
    sleep 0.3
    false
}
third_try() {
    echo >>"$work/tries"
    [ "$(wc -l <"$work/tries")" -ge 3 ]
}
expect fail "wait_until 1 s for slow failing tries" wait_until 1 "success" slow_try
tries=$(wc -l <"$work/tries")
[ "$tries" -le 5 ] || fail "wait_until 1 s made $tries tries of 0.3 s"
echo "ok: wait_until 1 s gave up after $tries tries of 0.3 s"
rm "$work/tries"
expect pass "wait_until for a command that succeeds at its third try" \
    wait_until 10 "success" third_try

# A stand-in for the program, ending with the code given, or not at all.
program() {
    printf '#!/bin/sh\n%s\n' "$1" >"$work/program"
    chmod +x "$work/program"
}
# Starts the stand-in and expects its end; stops it if it still runs.
run_program() {
    trap 'stop "$app_pid"' EXIT
    ACHTDAMEN=$work/program start_app
    expect_exit "$@"
}
program "exit 3"
expect pass "expect_exit 3 for exit code 3" run_program 5 3 "exit 3"
expect fail "expect_exit 0 for exit code 3" run_program 5 0 "exit 3"
program "exit 0"
expect fail "expect_exit 1 for exit code 0" run_program 5 1 "exit 0"
program "exec sleep 30"
expect fail "expect_exit within 1 s for a program that goes on" run_program 1 0 "no end"

said=$(cd "$lib_dir" && /usr/bin/python3 -c 'import atspi' 2>&1) || fail "importing atspi.py: $said"
[ -z "$said" ] || fail "importing atspi.py said: $said"
echo "ok: importing atspi.py runs nothing"

start_x
# start_window, then close_window with the SECONDS given (10), for the real program or,
# with the stand-in, for what the stand-in does; each stopped if it still runs.
program_started() {
    trap 'stop "$app_pid"' EXIT
    start_window
}
program_started_and_closed() {
    program_started
    close_window "$main" "closed" "${1:-10}"
}
stand_in_started() { ACHTDAMEN=$work/program program_started; }
stand_in_started_and_closed() { ACHTDAMEN=$work/program program_started_and_closed "$@"; }
expect pass "start_window and close_window for the program" program_started_and_closed
program "exit 0"
expect fail "start_window for a program that ends at once" stand_in_started
# The program's window, from a stand-in that ends with code 3 once the program has ended,
program "\"$ACHTDAMEN\"; exit 3"
expect fail "close_window for exit code 3" stand_in_started_and_closed
# or that goes on after it,
program "\"$ACHTDAMEN\"; exec sleep 30"
expect fail "close_window within 2 s for a program that goes on" stand_in_started_and_closed 2
# or that ends with code 0 on a line from $work/go, while the window still shows.
mkfifo "$work/go"
program "\"$ACHTDAMEN\" & echo \$! >\"$work/real\"; read -r line <\"$work/go\""
ended_before_the_close() {
    stand_in_started
    trap 'stop "$app_pid" "$(cat "$work/real")"' EXIT
    echo >"$work/go"
    wait_until 10 "the stand-in's end" app_ended
    close_window "$main" "closed after the end"
}
expect fail "close_window for a program that had ended" ended_before_the_close

start_app
expect pass "atspi: the push button Start" atspi centre "push button" Start
export ATSPI_SECONDS=1
expect fail "atspi: a push button Abbrechen, no dialog open" atspi centre "push button" Abbrechen
expect fail "atspi: a push button of no such name" atspi centre "push button" Nichtda
expect fail "atspi: a check box named Start" atspi centre "check box" Start
