#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reference_picture.sh STATE: brings the real program to one fixed state in its own X
# server, grabs the whole screen once it stands still, and compares the grab with the
# approved picture tests/references/STATE.png. The grab is written to
# $OUT_DIR/references/STATE.png in any case (and, for the states the docs show, the
# docs' framing as STATE.docs.png); on a difference a person would see, the difference
# picture STATE.diff.png beside it, and the test fails. The states:
#   start            the window as it opens
#   list             the display on at a pause of 1000 ms, standing after its tenth line
#   first-solution   the first solution with its dialog
#   error-abc        the error box for a counter of "abc"
#   error-words      the same for ten words
#   error-digits     the same for 3,000 digits
#   scale2           the first solution at QT_SCALE_FACTOR=2 on a 1600x1200 screen
#   dark-start       the window as it opens under a dark desktop theme (DARK_THEME)
#   dark-solution    the first solution under that theme
#   openbox-start    the window as it opens, framed by openbox
set -euo pipefail
state=${1:?which state}
case $state in
openbox-start) export E2E_WM=openbox ;;
*) unset E2E_WM ;;
esac
e2e=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/xsession.sh
source "$e2e/lib/xsession.sh"
# shellcheck source=lib/pictures.sh
source "$e2e/lib/pictures.sh"
references=$(dirname "$e2e")/references
out=$OUT_DIR/references
mkdir -p "$out"
rm -f "$out/$state".*

case $state in
scale2) XVFB_SCREEN=1600x1200x24 start_x ;;
*) start_x ;;
esac
case $state in
scale2) export QT_SCALE_FACTOR=2 ;;
dark-*) for setting in $DARK_THEME; do export "${setting?}"; done ;;
esac

# The screen, once two grabs in a row are alike, as raw pixels (quick to grab and to
# compare); still_since is when the first of them had been taken.
grab_still() {
    local previous=$work/still-a.rgb current=$work/still-b.rgb width height
    read -r width height <<<"$(screen_size)"
    import -window root -depth 8 "rgb:$previous"
    still() {
        still_since=${EPOCHREALTIME/,/.}
        import -window root -depth 8 "rgb:$current"
        cmp -s "$previous" "$current" && return 0
        mv "$current" "$previous"
        return 1
    }
    wait_until 20 "still screen" still
    convert -size "${width}x$height" -depth 8 "rgb:$current" "${PNG_WITHOUT_TIME[@]}" "$out/$state.png"
}

# Crops the grab to the client area of window $1, as the docs show the window.
docs_crop() {
    local x y width height
    IFS=', x' read -r x y width height <<<"$(client_geometry "$1")"
    convert "$out/$state.png" -crop "${width}x${height}+$x+$y" +repage "${PNG_WITHOUT_TIME[@]}" \
        "$out/$state.docs.png"
}

# Gives the window the keyboard, which without a window manager it has only once clicked:
# a click at its middle (on the board, which takes no input), then the pointer off it.
take_keyboard() {
    click_control filler Acht-Damen-Problem
    xdotool mousemove 0 0
}

# From the start: the first solution's dialog, by keyboard (the focus is on Start).
first_dialog() {
    take_keyboard
    key_in "$main" Return
    dialog=$(wait_for_window '^Informationen$' 30)
    atspi centre "push button" OK >/dev/null
}

# The error box for a counter text of $1: set while the first solution's dialog is open,
# so that the next solution converts it.
error_box() {
    first_dialog
    atspi settext text "Lösung Nr.:" "$1"
    [ "$(atspi text text "Lösung Nr.:")" = "$1" ] || fail "the counter did not take the text"
    key_in "$dialog" Return
    wait_for_next_window '^Achtdamen$' "$main" 30 >/dev/null
    atspi centre "push button" OK >/dev/null
    grab_still
}

case $state in
start | dark-start | openbox-start)
    start_window
    grab_still
    [ "$state" != start ] || docs_crop "$main"
    ;;
list)
    start_window
    take_keyboard
    key_in "$main" Tab space # ticks the box, shows the list; the focus goes to Start
    # Each placement lists its line and sleeps 1000 ms, and the program answers only
    # between them: read with ten lines, it then draws the eleventh placement and
    # pauses; the first of the two alike grabs must come before the read that finds
    # eleven.
    /usr/bin/python3 "$e2e/lib/atspi.py" lines text "getestete Positionen:" 10 >"$work/lines" &
    lines_pid=$!
    wait_until 10 "the list on the accessibility bus" grep -q found "$work/lines"
    xdotool key Tab End shift+Tab Return # the slider to 1000 ms, Start
    wait_until 30 "ten lines in the list" grep -q '^10 ' "$work/lines"
    grab_still
    wait "$lines_pid" || fail "the list's lines: see above"
    read -r _ eleven < <(grep '^11 ' "$work/lines")
    awk -v g="$still_since" -v e="$eleven" 'BEGIN { exit !(g < e) }' ||
        fail "grabbed after the next placement: $(paste -sd' ' "$work/lines")"
    docs_crop "$main"
    ;;
first-solution | dark-solution | scale2)
    start_window
    first_dialog
    grab_still
    [ "$state" != scale2 ] || docs_crop "$main"
    ;;
error-abc) start_window && error_box abc ;;
error-words)
    start_window
    error_box "eins zwei drei vier fünf sechs sieben acht neun zehn"
    ;;
error-digits)
    start_window
    error_box "$(printf '1234567890%.0s' {1..300})"
    ;;
*) fail "unknown state '$state'" ;;
esac

compare_with_reference "$references/$state.png" "$out/$state.png" "$out/$state.diff.png" ||
    fail "$state: see above"
