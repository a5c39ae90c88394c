#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On screens and at scale factors where the designed window does not fit, its outer
# rectangle, frame included, lies within the screen to the pixel: none past an edge, and
# none of the screen left black beside it where it was moved to an edge or made as large
# as the screen. Its client area is painted to its last column and row.
set -euo pipefail
here=$(dirname "$0")
rows=("1024x768 1.5" "1024x768 3" "1920x1080 3" "1600x1200 2")

row() {
    local screen=$1 factor=$2 screen_width screen_height outer x y width height
    IFS=x read -r screen_width screen_height <<<"$screen"
    # shellcheck source=lib/xsession.sh
    source "$here/lib/xsession.sh"
    XVFB_SCREEN=${screen}x24 start_x
    export QT_SCALE_FACTOR=$factor
    start_window
    # The designed outer rectangle in the screen's pixels.
    local designed_x designed_y designed_width designed_height
    scaled() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }
    designed_x=$(scaled 202) designed_y=$(scaled 230)
    designed_width=$(scaled 490) designed_height=$(scaled 554)
    # Along one axis: within the screen; where the designed length does not fit, as long
    # as the screen (under a window manager, which keeps Qt's steps of one scaled pixel,
    # from the screen's edge and less than one step short of the other); where the
    # designed place passes the far edge, moved to end there; elsewhere at the designed
    # length, less the frame's rounding.
    # shellcheck disable=SC2317 # called through wait_until
    fits_along() {
        local start=$1 length=$2 designed_start=$3 designed=$4 edge=$5
        [ "$start" -ge 0 ] && [ $((start + length)) -le "$edge" ] || return 1
        if [ "$designed" -gt "$edge" ]; then
            if [ -z "${E2E_WM:-}" ]; then
                [ "$length" -eq "$edge" ]
            else
                [ "$start" -eq 0 ] &&
                    awk -v l="$length" -v e="$edge" -v f="$factor" 'BEGIN { exit !(e - l < f) }'
            fi
        elif [ $((designed_start + designed)) -gt "$edge" ]; then
            [ $((start + length)) -eq "$edge" ]
        else
            awk -v l="$length" -v d="$designed" -v f="$factor" 'BEGIN { exit !(l <= d && d - l < f) }'
        fi
    }
    # shellcheck disable=SC2317 # called through wait_until
    in_place() {
        seen=$(outer_geometry "$main")
        IFS=', x' read -r x y width height <<<"$seen"
        fits_along "$x" "$width" "$designed_x" "$designed_width" "$screen_width" &&
            fits_along "$y" "$height" "$designed_y" "$designed_height" "$screen_height"
    }
    wait_until 5 "outer rectangle within the $screen screen to the pixel at $factor" in_place
    outer=$(outer_geometry "$main")
    # No black column or row at the client area's far edges: all of it is painted.
    import -window "$main" "$work/client.png"
    local edges
    edges=$(convert "$work/client.png" \( +clone -gravity east -crop 1x0+0+0 \) \
        \( -clone 0 -gravity south -crop 0x1+0+0 \) -delete 0 -colorspace Gray \
        -format '%[fx:maxima] ' info:)
    case $edges in
    *"0 "*) fail "a black edge in the client area ($edges) at $screen, $factor" ;;
    esac
    close_window "$main" "closed at $screen, $factor"
    echo "$screen at $factor${E2E_WM:+ under $E2E_WM}: outer rectangle $outer, closed, exit code 0"
}

failed=0
for r in "${rows[@]}"; do
    # Each in a session of its own, which ends with the subshell; every row runs.
    # shellcheck disable=SC2086 # the row's two words are the arguments
    (row $r) &
    wait $! || failed=1
done
exit $failed
