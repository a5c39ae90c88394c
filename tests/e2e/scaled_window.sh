#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At a scale factor of 2 on a 1600x1200 screen, the window, the board's lines and marks
# and the dialog are drawn at twice the size, and the window, too tall for its designed
# place, moves onto the screen: all of it, frame included, stands within the screen.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
XVFB_SCREEN=1600x1200x24 start_x
export QT_SCALE_FACTOR=2
start_window
wait_until 10 "window all on the screen" on_screen "$main"
outer=$(outer_geometry "$main")
if [ -z "${E2E_WM:-}" ]; then
    [ "${outer#* }" = 980x1108 ] || fail "not twice 490x554: $outer"
fi

dialog=$(start_search)
# The screen, cut to the window, so that the dialog above it shows too.
IFS=', x' read -r x y width height <<<"$(client_geometry "$main")"
import -window root -crop "${width}x${height}+$x+$y" +repage "$shots/scaled-first-solution.png"
# Centred on the screen by its outer rectangle, to 4 pixels across and 12 up and down: a
# window manager's frame, unknown when the dialog is placed, shifts it by up to half the
# frame's height.
IFS=', x' read -r x y width height <<<"$(outer_geometry "$dialog")"
centre_x=$((x + width / 2))
centre_y=$((y + height / 2))
read -r screen_width screen_height <<<"$(screen_size)"
if [ $((centre_x - screen_width / 2)) -lt -4 ] || [ $((centre_x - screen_width / 2)) -gt 4 ] ||
    [ $((centre_y - screen_height / 2)) -lt -12 ] || [ $((centre_y - screen_height / 2)) -gt 12 ]; then
    fail "dialog not centred: $centre_x,$centre_y"
fi

# b5's mark at twice its place, above the dialog: dark pixels inside the square b5 (row
# b, column 5), none in b4; each less a pixel at its sides.
dark() {
    convert "$shots/scaled-first-solution.png" -crop "$(board_crop "$main" "$1" "$2" 1 1)" \
        -colorspace Gray -format '%[fx:minima]' info:
}
awk -v d="$(dark 5 2)" 'BEGIN { exit !(d < 0.3) }' || fail "no mark in b5"
awk -v d="$(dark 4 2)" 'BEGIN { exit !(d > 0.3) }' || fail "a mark in b4"

key_in "$dialog" Escape
expect_exit 5 0 "Escape at scale 2"
echo "scale 2 on 1600x1200: window $outer, dialog centred, marks in place, exit code 0"
