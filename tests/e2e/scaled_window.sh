#!/usr/bin/env bash
# At a scale factor of 2 the window, the board's lines and marks and the dialog are drawn
# at twice the size: the window covers twice the pixels, and the first solution's marks
# stand in the board's squares.
source "$(dirname "$0")/xsession.sh"
XVFB_SCREEN=2048x1536x24 start_x
export QT_SCALE_FACTOR=2
start_app
main=$(wait_for_window 'Acht-Damen-Problem')
geometry=$(xdotool getwindowgeometry "$main")
grep -q 'Geometry: 980x1108' <<<"$geometry" || fail "not twice 490x554: $geometry"

dialog=$(start_search)
# The screen, cut to the window, so that the dialog above it shows too.
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/scaled-first-solution.png"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
centre_x=$((X + WIDTH / 2))
centre_y=$((Y + HEIGHT / 2))
[ "$centre_x" -ge 1020 ] && [ "$centre_x" -le 1028 ] && [ "$centre_y" -ge 764 ] &&
    [ "$centre_y" -le 772 ] || fail "dialog not centred: $centre_x,$centre_y"

# d6's mark at twice its place: dark pixels inside the square d6, none in e6.
dark() {
    convert "$shots/scaled-first-solution.png" -crop "56x56+$1+$2" -colorspace Gray \
        -format '%[fx:minima]' info:
}
awk -v d="$(dark 464 432)" 'BEGIN { exit !(d < 0.3) }' || fail "no mark in d6"
awk -v d="$(dark 464 496)" 'BEGIN { exit !(d > 0.3) }' || fail "a mark in e6"

key_in "$dialog" Escape
wait_for_exit 5
[ "$exit_code" -eq 0 ] || fail "exit code $exit_code"
echo "scale 2: window 980x1108, dialog centred, marks in place, exit code 0"
