# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the reference pictures' test and scripts/update-references: the dark desktop
# theme they are captured under, and how a grab is compared with its approved picture.

# The environment of the dark states: Qt's GTK 3 theme with GTK's dark Adwaita.
DARK_THEME=${DARK_THEME:-"QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"}

# ImageMagick's options for a PNG without the time it was written: the same picture
# gives the same bytes.
# shellcheck disable=SC2034 # used by the files that source this one
PNG_WITHOUT_TIME=(-define "png:exclude-chunks=date,time")

# A pixel differs when one of its channels is 16 steps of 255 or more from the approved
# one (PICTURE_FUZZ percent), a picture when more than PICTURE_PIXELS pixels differ.
# Grabs here are alike to the pixel, repeated and across the plain and sanitizer builds;
# the allowance is for a glyph's edge drawn a shade apart elsewhere. A control moved by
# one pixel changed 530 pixels, the window's font one pixel larger 359, the list's font
# set to 19 pixels 1849, the window's colour 16 steps less red 182,644.
PICTURE_FUZZ=${PICTURE_FUZZ:-6}
PICTURE_PIXELS=${PICTURE_PIXELS:-50}

# differing_pixels A B FUZZ: how many pixels of the pictures A and B differ by more than
# FUZZ percent; "size" when their sizes differ. A difference picture into $4 if given.
differing_pixels() {
    local count
    if [ "$(identify -format %wx%h "$1")" != "$(identify -format %wx%h "$2")" ]; then
        echo size
        return
    fi
    count=$(compare -metric AE -fuzz "$3%" "$1" "$2" "${4:-null:}" 2>&1) || true
    if [[ $count =~ ^[0-9]+$ ]]; then
        echo "$count"
    else
        echo size
    fi
}

# compare_with_reference REFERENCE ACTUAL DIFF: succeeds when ACTUAL looks as REFERENCE
# does; otherwise writes DIFF (the differing pixels red on the reference, faded) and says
# where everything is. The verdict also goes into ACTUAL's name with .result for .png:
# "same COUNT", "differs COUNT", "size" or "new".
compare_with_reference() {
    local reference=$1 actual=$2 diff=$3 count result=${2%.png}.result
    if [ ! -f "$reference" ]; then
        echo new >"$result"
        echo "no approved picture $reference; the grab is $actual" >&2
        return 1
    fi
    count=$(differing_pixels "$reference" "$actual" "$PICTURE_FUZZ" "$diff")
    if [ "$count" = size ]; then
        echo size >"$result"
        echo "$(basename "$actual"): $(identify -format %wx%h "$actual"), the approved" \
            "picture $(identify -format %wx%h "$reference"); the grab is $actual" >&2
        return 1
    fi
    if [ "$count" -gt "$PICTURE_PIXELS" ]; then
        echo "differs $count" >"$result"
        echo "$(basename "$actual"): $count pixels differ from $reference" \
            "(more than $PICTURE_FUZZ %, at most $PICTURE_PIXELS allowed);" \
            "the grab is $actual, the difference picture $diff" >&2
        return 1
    fi
    rm -f "$diff"
    echo "same $count" >"$result"
    echo "$(basename "$actual"): $count pixels differ by more than $PICTURE_FUZZ %, as approved"
}
