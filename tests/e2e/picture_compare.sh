#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The comparison of a grab with its approved picture, on the approved picture of the
# window at start changed by hand: what a person would see fails, a few pixels a shade
# apart pass, and a failure leaves its difference picture.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/pictures.sh
source "$here/lib/pictures.sh"
reference=$here/../references/start.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case WANTED WHAT IMAGEMAGICK-OPERATIONS...: the reference changed by the operations
# must compare as WANTED (same or differs).
case_() {
    local wanted=$1 what=$2 got=same
    shift 2
    convert "$reference" "$@" "$work/actual.png"
    rm -f "$work/diff.png"
    compare_with_reference "$reference" "$work/actual.png" "$work/diff.png" >/dev/null 2>&1 ||
        got=differs
    if [ "$got" = differs ] && [ ! -s "$work/diff.png" ] && [ "$(cat "$work/actual.result")" != size ]; then
        got="differs without a difference picture"
    fi
    if [ "$got" = "$wanted" ]; then
        echo "ok: $what: $got ($(cat "$work/actual.result"))"
    else
        echo "FAIL: $what: $got, not $wanted ($(cat "$work/actual.result"))"
        failures=$((failures + 1))
    fi
}

# The Start button (73 x 33 at 184,408 in the window at 202,230 on the screen).
button=73x33+386+638
case_ same "unchanged"
case_ differs "the Start button one pixel to the right" \
    \( +clone -crop "$button" +repage \) -geometry +387+638 -composite
case_ differs "the Start button one pixel down" \
    \( +clone -crop "$button" +repage \) -geometry +386+639 -composite
case_ differs "the window's colour 16 steps less red" \
    -fill 'rgb(194,206,125)' -opaque 'rgb(210,206,125)'
case_ same "the window's colour 8 steps less red" \
    -fill 'rgb(202,206,125)' -opaque 'rgb(210,206,125)'
case_ differs "the Start button's text one pixel larger" \
    \( +clone -crop "$button" +repage -resize 103% \) -geometry +386+638 -composite
# On the window's background, above the board.
case_ same "40 pixels 10 steps darker" \( -size 8x5 xc:'rgb(200,196,115)' \) -geometry +300+250 -composite
case_ same "50 pixels black" \( -size 10x5 xc:black \) -geometry +300+250 -composite
case_ differs "51 pixels black" \( -size 17x3 xc:black \) -geometry +300+250 -composite
case_ differs "a screen one pixel narrower" -crop 1279x1024+0+0 +repage
[ "$failures" -eq 0 ] || exit 1
echo "picture comparison: every case as wanted"
