#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The error box in the real program: after the counter was given a text that is not a
# number, the next solution shows it, as tall as its text. A message of one line gets a
# box as tall as the solution dialog's, whose text is one line too; a long one stays
# within the screen. Each box is left with Enter, and the program goes on. Under a window
# manager, the solution dialog's caption shows whole in its title bar: as wide as the
# same caption on the main window's title bar, which has room for it.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"

# A screenshot of window $1 with the frame the window manager gave it, into $shots/$2:
# the frame window itself (mutter's screen cannot be read as a whole), else the window.
framed_screenshot() {
    local frame
    frame=$(xwininfo -tree -id "$1" | awk '/Parent window id:/ { print $4 }')
    if [ -n "${E2E_WM:-}" ] && [ -n "$frame" ]; then
        wait_until 10 "frame of window $1" xprop -id "$1" -notype _NET_FRAME_EXTENTS
        screenshot "$frame" "$2"
    else
        screenshot "$1" "$2"
    fi
}

# The title band of window $1's frame into the picture $2.
title_band() {
    local frame top
    frame=$(xwininfo -tree -id "$1" | awk '/Parent window id:/ { print $4 }')
    top=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS | awk -F', *| = ' '{ print $4 }')
    import -window "$frame" -crop "x$top+0+0" +repage "$2"
}

# Whether window $1's title band differs from the picture $2.
band_changed() {
    title_band "$1" "$work/now.png"
    [ "$(compare -metric AE "$work/now.png" "$2" null: 2>&1)" != 0 ]
}

# The width of window $1's caption as the window manager draws it: of what its title band
# loses when the caption is taken away.
caption_width() {
    title_band "$1" "$work/with.png"
    xdotool set_window --name " " "$1"
    wait_until 10 "title bar redrawn" band_changed "$1" "$work/with.png"
    title_band "$1" "$work/without.png"
    convert "$work/with.png" "$work/without.png" -compose difference -composite \
        -colorspace Gray -threshold 10% -format '%@' info: | awk -F'[x+]' '{ print $1 }'
}

start_x
start_app
dialog=$(start_search)
IFS=', x' read -r _ _ dialog_width dialog_height <<<"$(client_geometry "$dialog")"
echo "solution dialog: ${dialog_width}x$dialog_height"
framed_screenshot "$dialog" solution-dialog.png

ten="eins zwei drei vier fünf sechs sieben acht neun zehn"
digits=$(printf '%03000d' 0 | tr 0 9)
for kind in word ten digits; do
    case $kind in
    word) printf abc >"$work/text" ;;
    ten) printf '%s' "$ten" >"$work/text" ;;
    digits) printf '%s' "$digits" >"$work/text" ;;
    esac
    # The counter takes the text while the dialog keeps the keyboard; the next solution
    # converts it.
    /usr/bin/python3 "$lib_dir/atspi.py" settext text "Lösung Nr.:" "@$work/text" ||
        fail "$kind: the counter did not take the text"
    key_in "$dialog" Return
    box=$(wait_for_window '^achtdamen$' 10)
    IFS=', x' read -r _ _ width height <<<"$(client_geometry "$box")"
    echo "error box, $kind: ${width}x$height"
    framed_screenshot "$box" "error-$kind.png"
    case $kind in
    word | ten)
        [ "$height" -eq "$dialog_height" ] ||
            fail "$kind: the error box is $height px high, the solution dialog $dialog_height"
        ;;
    digits)
        # Its text at most two thirds of the screen's height, in a box of the dialog's.
        read -r _ screen_height <<<"$(screen_size)"
        if [ "$height" -le "$dialog_height" ] || [ "$height" -gt $((screen_height * 2 / 3 + dialog_height)) ]; then
            fail "$kind: the error box is $height px high"
        fi
        ;;
    esac
    key_in "$box" Return
    wait_until_gone '^achtdamen$'
    dialog=$(start_search)
done
if [ -n "${E2E_WM:-}" ]; then
    main=$(xdotool search --onlyvisible --name 'Acht-Damen-Problem' | head -n1)
    shown=$(caption_width "$dialog")
    title_band "$main" "$work/main.png"
    xdotool set_window --name Informationen "$main"
    wait_until 10 "main window's title bar redrawn" band_changed "$main" "$work/main.png"
    whole=$(caption_width "$main")
    echo "caption 'Informationen': $shown px wide in the dialog's title bar, $whole px in the main window's"
    # A pixel for the anti-aliasing of the inactive title's lighter text.
    [ "$((shown - whole))" -ge -1 ] || fail "the dialog's caption is cut: $shown px of $whole"
fi
key_in "$dialog" Escape
expect_exit 10 0 "cancelled"
