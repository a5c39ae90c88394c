#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At scale factors 2 and 3 on a 1024x768 screen the window is smaller than its controls:
# while a solution's dialog asks about it, the window shows as much of the board as fits
# (the focus stands at the check box, below it), and the dialog stands at the middle of
# the screen.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
XVFB_SCREEN=1024x768x24 start_x
report=()
for factor in 2 3; do
    export QT_SCALE_FACTOR=$factor
    start_window
    # Start has the focus: at these factors it may stand outside the window until the
    # window has the keyboard, which without a window manager only a user's click gives.
    [ -n "${E2E_WM:-}" ] || xdotool windowfocus "$main"
    key_in "$main" Return
    dialog=$(wait_for_window '^Informationen$')
    IFS=', x' read -r cx cy cw ch <<<"$(client_geometry "$main")"
    # The board's part inside the window against what of it could be.
    board_shown() {
        local x y w h
        read -r x y w h <<<"$(atspi extents table Spielfeld)"
        shown_w=$(($((x + w < cx + cw ? x + w : cx + cw)) - $((x > cx ? x : cx))))
        shown_h=$(($((y + h < cy + ch ? y + h : cy + ch)) - $((y > cy ? y : cy))))
        board="$x,$y ${w}x$h"
        seen="board at $board, ${shown_w}x$shown_h of it in the window $cx,$cy ${cw}x$ch"
        # Less a scroll bar's width (at most 20 pixels a scaled unit) the window holds.
        [ "$shown_w" -ge $((w < cw - 20 * factor ? w : cw - 20 * factor)) ] &&
            [ "$shown_h" -ge $((h < ch - 20 * factor ? h : ch - 20 * factor)) ]
    }
    wait_until 10 "board shown in the window at scale $factor" board_shown
    IFS=', x' read -r dx dy dw dh <<<"$(client_geometry "$dialog")"
    middle_x=$((dx + dw / 2)) middle_y=$((dy + dh / 2))
    read -r screen_width screen_height <<<"$(screen_size)"
    # Its client area's middle at the screen's: a title bar above it may shift it down a
    # little (up to 40 pixels), and a scaled size rounds by a few (4).
    if [ $((middle_x - screen_width / 2)) -gt 4 ] || [ $((screen_width / 2 - middle_x)) -gt 4 ] ||
        [ $((middle_y - screen_height / 2)) -gt 40 ] || [ $((screen_height / 2 - middle_y)) -gt 4 ]; then
        fail "scale $factor: the dialog's middle at $middle_x,$middle_y"
    fi
    screenshot root "solution_in_view_$factor.png"
    report+=("scale $factor: window $cx,$cy ${cw}x$ch, board $board, ${shown_w}x$shown_h of it shown, dialog's middle $middle_x,$middle_y")
    key_in "$dialog" Escape
    expect_exit 10 0 "Abbrechen at scale $factor"
done
echo "1024x768${E2E_WM:+ under $E2E_WM}: $(IFS=';'; echo "${report[*]}")"
