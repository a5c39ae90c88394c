#!/usr/bin/env bash
# A screen reader's view: with a private session bus and accessibility bus, the program
# registers on the bus, and at the first solution its board, counter and dialog read as
# the window shows them.
source "$(dirname "$0")/xsession.sh"
bus_pid=""
launcher_pid=""
stop_buses() {
    [ -n "$launcher_pid" ] && kill -- "-$launcher_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    stop_session
}
trap stop_buses EXIT

start_x
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
bus_pid=$!
wait_for_address "$work/bus" "$work/dbus.log"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# The launcher offers the accessibility bus on the session bus, where Qt looks for it;
# in a session of its own, so that the bus daemon it starts ends with it.
setsid /usr/libexec/at-spi-bus-launcher --a11y=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!
sleep 0.3

start_app
start_search >/dev/null
sleep 0.5
timeout 60 /usr/bin/python3 "$(dirname "$0")/accessibility_read.py" || fail "see above"
