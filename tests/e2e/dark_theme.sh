#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under a real dark desktop theme (GTK's Adwaita dark, through Qt's GTK 3 platform theme)
# every text on the window's own yellow keeps a contrast of at least 4.5 : 1, an
# unticked radio button keeps its light field, and the board's lines stand out from its
# dark cells. The figures are printed; screenshots go to the screenshot folder.
# shellcheck source=xsession.sh
source "$(dirname "$0")/xsession.sh"
start_x
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
start_app
main=$(wait_for_window 'Acht-Damen-Problem')
click_control "check box" "Zeige Suchstrategie"
dialog=$(start_search)
screenshot "$main" dark_theme.png
IFS=', x' read -r client_x client_y _ _ <<<"$(client_geometry "$main")"

# The highest contrast with the window's colour inside a control's box on the screenshot,
# its text alone: the box's indicator stands right of a check box's text (the text reads
# from the right) and left of a radio button's.
contrast_of() {
    local x y width height
    read -r x y width height <<<"$(atspi extents "$1" "$2")"
    case $1 in
    "check box") width=$((width - height - 8)) ;;
    "radio button") x=$((x + height + 4)) width=$((width - height - 4)) ;;
    esac
    convert "$shots/dark_theme.png" -crop "${width}x$height+$((x - client_x))+$((y - client_y))" \
        txt:- | /usr/bin/python3 "$e2e_dir/contrast.py" 210,206,125
}
figures=()
low=()
for control in "label:getestete Positionen:" "label:Lösung Nr.:" "label:Pausenzeit:" \
    "check box:Zeige Suchstrategie" "radio button:rekursiv" "radio button:iterativ"; do
    figure=$(contrast_of "${control%%:*}" "${control#*:}")
    figures+=("${control#*:} $figure")
    awk -v c="$figure" 'BEGIN { exit !(c >= 4.5) }' || low+=("${control#*:} $figure : 1")
done
echo "contrast on (210,206,125): $(IFS=';'; echo "${figures[*]}")"
[ ${#low[@]} -eq 0 ] || fail "text on the window's colour below 4.5 : 1: ${low[*]}"

# The unticked radio button's field, at the middle of its indicator left of its text.
read -r x y _ height <<<"$(atspi extents "radio button" iterativ)"
field=$(convert "$shots/dark_theme.png" -crop "1x1+$((x - client_x + height / 2))+$((y - client_y + height / 2))" \
    -colorspace Gray -format '%[fx:mean]' info:)
awk -v g="$field" 'BEGIN { exit !(g > 0.8) }' || fail "the unticked radio button's field is dark ($field)"

# A board cell (b2) and the line to its right: the grid's box, 1 pixel of border, 30 for
# the label column, then 30 for a cell and 2 for its line.
read -r x y _ _ <<<"$(atspi extents table Spielfeld)"
grey_at() {
    convert "$shots/dark_theme.png" -crop "1x1+$((x - client_x + $1))+$((y - client_y + $2))" \
        txt:- | /usr/bin/python3 "$e2e_dir/contrast.py" "$3"
}
cell=$(convert "$shots/dark_theme.png" -crop "1x1+$((x - client_x + 1 + 62 + 15))+$((y - client_y + 1 + 62 + 15))" \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
line=$(grey_at $((1 + 62 + 30)) $((1 + 62 + 15)) "$cell")
awk -v c="$line" 'BEGIN { exit !(c >= 1.9) }' || fail "the board's line has a contrast of $line : 1 with its cells ($cell)"

key_in "$dialog" Escape
expect_exit 10 0 "Abbrechen"
echo "dark theme (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)${E2E_WM:+ under $E2E_WM}:" \
    "unticked radio field grey $field; board cells ($cell), line contrast $line : 1;" \
    "screenshot $shots/dark_theme.png"
