#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# As a native Wayland client of GNOME's mutter, driven through the accessibility tree's
# actions (xdotool does not reach a Wayland client): the window inside Qt's own frame
# is the designed outer size less that frame, a search runs to its second dialog, and
# Abbrechen there ends the program with exit code 0.
export E2E_WM=mutter
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
export QT_QPA_PLATFORM=wayland
# In the sanitizer build: Qt's Wayland plugin, unloaded at the end, leaves blocks of its
# own and of libwayland-client behind; the X11 tests check the program's own for leaks.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
# The client's requests in its log: the app id by which the desktop finds the entry.
export WAYLAND_DEBUG=client
start_app
size=$(atspi size filler Acht-Damen-Problem)
# Qt draws the frame itself: 3 pixels at the sides and the bottom, a title bar of 30.
[ "$size" = 484x521 ] || fail "window $size, not 490x554 less Qt's frame"
atspi press "push button" Start
atspi press "push button" OK
counter_reads() { [ "$(atspi text text "Lösung Nr.:")" = "$1" ]; }
wait_until 10 "the second solution" counter_reads 2
atspi press "push button" Abbrechen
expect_exit 5 0 "Abbrechen at the second solution"
! grep -q qt.qpa.xcb "$work/app.log" || fail "the program tried X11"
app_id=$(grep -o 'set_app_id("[^"]*")' "$work/app.log" | head -n1)
[ "$app_id" = 'set_app_id("de.achtdamen.Achtdamen")' ] || fail "app id: ${app_id:-none}"
echo "native Wayland client under mutter: $app_id, window $size in Qt's frame of" \
    "490x554, Start, OK, Abbrechen at the second solution, exit code 0"
