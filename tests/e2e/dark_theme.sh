#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under a real dark desktop theme (GTK's Adwaita dark through Qt's GTK 3 platform theme,
# and qt6ct's "darker" colour scheme) every text on the window's own yellow keeps a
# contrast of at least 4.5 : 1, an unticked radio button keeps its light field, and the
# board's lines stand out from its dark cells. The figures are printed; screenshots go
# to the screenshot folder.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x

# The screenshot of the theme being tried, and where the window's client area starts.
shot=""
client_x=0
client_y=0

# crop WIDTH HEIGHT X Y [ARGUMENTS...]: a part of the screenshot, at the screen's X, Y.
crop() {
    convert "$shot" -crop "$1x$2+$(($3 - client_x))+$(($4 - client_y))" "${@:5}"
}

# The highest contrast with the window's colour inside a control's box, its text alone:
# the box's indicator stands right of a check box's text (the text reads from the right)
# and left of a radio button's.
contrast_of() {
    local x y width height
    read -r x y width height <<<"$(atspi extents "$1" "$2")"
    case $1 in
    "check box") width=$((width - height - 8)) ;;
    "radio button") x=$((x + height + 4)) width=$((width - height - 4)) ;;
    esac
    crop "$width" "$height" "$x" "$y" txt:- | /usr/bin/python3 "$lib_dir/contrast.py" 210,206,125
}

# at_least FIGURE LEAST: whether the figure is at least that.
at_least() {
    awk -v f="$1" -v l="$2" 'BEGIN { exit !(f >= l) }'
}

# theme NAME VARIABLE=VALUE...: the program under the theme that the variables choose.
theme() {
    local name=$1 dialog control figure figures=() low=() x y height field cell line
    shift
    start_window "$@"
    click_control "check box" "Zeige Suchstrategie"
    dialog=$(start_search)
    screenshot "$main" "dark_theme_$name.png"
    shot=$shots/dark_theme_$name.png
    IFS=', x' read -r client_x client_y _ _ <<<"$(client_geometry "$main")"

    for control in "label:getestete Positionen:" "label:Lösung Nr.:" "label:Pausenzeit:" \
        "check box:Zeige Suchstrategie" "radio button:rekursiv" "radio button:iterativ"; do
        figure=$(contrast_of "${control%%:*}" "${control#*:}")
        figures+=("${control#*:} $figure")
        at_least "$figure" 4.5 || low+=("${control#*:} $figure : 1")
    done
    echo "$name: contrast on (210,206,125): $(IFS=';'; echo "${figures[*]}")"
    [ ${#low[@]} -eq 0 ] || fail "$name: text on the window's colour below 4.5 : 1: ${low[*]}"

    # The unticked radio button's field, at the middle of its indicator left of its text.
    read -r x y _ height <<<"$(atspi extents "radio button" iterativ)"
    field=$(crop 1 1 $((x + height / 2)) $((y + height / 2)) -colorspace Gray -format '%[fx:mean]' info:)
    at_least "$field" 0.8 || fail "$name: the unticked radio button's field is dark ($field)"

    # A board cell (b2) and the line to its right: the grid's box, 1 pixel of border, 30 for
    # the label column, then 30 for a cell and 2 for its line.
    read -r x y _ _ <<<"$(atspi extents table Spielfeld)"
    cell=$(crop 1 1 $((x + 1 + 62 + 15)) $((y + 1 + 62 + 15)) \
        -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
    line=$(crop 1 1 $((x + 1 + 62 + 30)) $((y + 1 + 62 + 15)) txt:- |
        /usr/bin/python3 "$lib_dir/contrast.py" "$cell")
    at_least "$line" 1.9 || fail "$name: the board's line has a contrast of $line : 1 with its cells ($cell)"

    key_in "$dialog" Escape
    expect_exit 10 0 "Abbrechen"
    echo "dark theme $name ($*)${E2E_WM:+ under $E2E_WM}: unticked radio field grey $field;" \
        "board cells ($cell), line contrast $line : 1; screenshot $shot"
}

theme gtk3 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
    /usr/share/qt6ct/colors/darker.conf >"$work/config/qt6ct/qt6ct.conf"
theme qt6ct QT_QPA_PLATFORMTHEME=qt6ct "XDG_CONFIG_HOME=$work/config"
