#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind user with the screen reader Orca and Debian's chromium, by keyboard only, on the
# served site: Start said at load, with no reading of the page, and by where am I; the
# board's row header and a square by Orca's table keys; the radio chosen by an arrow key
# said chosen; every solution's dialog said once with "Alarm", its caption, text, solution
# and focused button, all 92 in a row without a pause; a Return typed before a dialog
# could be heard (two at once) doing nothing and said to be too early; the check box's
# new state said once; in a displayed search at 100 ms the focused list's newest line
# said at least once a second; a dialog's solution read again while it is open; the error box in full; the
# window's close button ending the program.
# Expects SITE (the built site folder) and OUT_DIR.
# shellcheck source=../e2e/lib/orca.sh
source "$(dirname "$0")/../e2e/lib/orca.sh"
orca_namespace "$@"
# Orca follows the active window, which only a window manager makes active.
export E2E_WM=openbox
# shellcheck source=../e2e/lib/xsession.sh
source "$(dirname "$0")/../e2e/lib/xsession.sh"
root=$(cd "$e2e_dir/../.." && pwd)
# Openbox's own keys for Shift+Alt and an arrow (a window to another desktop) would keep
# Orca's table keys from it: its settings without them, in the home Orca gets too.
export HOME=$work/home
mkdir -p "$HOME/.config/openbox"
sed '/<keybind key="S-A-/,/<\/keybind>/d' /etc/xdg/openbox/rc.xml >"$HOME/.config/openbox/rc.xml"
start_x
start_orca

server_pid=""
# The browser ends first, and writes no more into the session's folder.
end_browser() {
    if [ -n "$app_pid" ]; then
        stop "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    fi
    stop "$server_pid"
    stop_session
}
trap end_browser EXIT
node "$root/platform/web/serve.mjs" "$SITE" >"$work/serve.log" 2>&1 &
server_pid=$!
wait_until 10 "the site's address" grep -q 'http://' "$work/serve.log"
url=$(grep -o 'http://[^ ]*' "$work/serve.log")

# A fresh profile, German (chromium-l10n), its tree given to assistive technology; no
# network, so nothing of the browser's own that would look for it. Its sandbox refuses
# root, and without the sandbox a bar would say so above the page.
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(--no-sandbox --test-type)
LANGUAGE=de LANG=de_DE.UTF-8 chromium "${as_root[@]}" --force-renderer-accessibility \
    --user-data-dir="$work/profile" --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-sync \
    --disable-features=Translate,MediaRouter --password-store=basic --disable-gpu \
    --window-size=1000,900 "$url" >"$work/app.log" 2>&1 &
app_pid=$!

# heard_within SECONDS PATTERN: whether Orca says what matches within SECONDS.
heard_within() {
    local deadline=$((SECONDS + $1)) line
    while [ "$SECONDS" -lt "$deadline" ] &&
        IFS= read -r -t $((deadline - SECONDS > 0 ? deadline - SECONDS : 1)) line <&"$speech_fd"; do
        heard_at=${line%% *}
        heard+=("${line#* }")
        # shellcheck disable=SC2053 # a pattern
        [[ ${line#* } != $2 ]] || return 0
    done
    return 1
}

# saying KEY LAST: presses the key, waits for Orca to say what matches LAST, and sets
# said to all it said since, joined by "|".
saying() {
    local from=${#heard[@]}
    xdotool key "$1"
    hear "$2" >/dev/null
    said=$(printf '%s|' "${heard[@]:from}")
}

# At load Orca says the page's summary and the focused Start, before or after it, no other
# control and no reading of the page (Say All), which would move its focus along: where am
# I says Start.
hear "Seite hat *"
[[ $(printf '%s|' "${heard[@]}") == *"|Start Druckknopf.|"* ]] || hear "Start Druckknopf."
for line in "${heard[@]}"; do
    [ "$line" != "Start Druckknopf." ] || break
    [[ $line != *Druckknopf* && $line != *Kontrollkästchen* && $line != *Radioknopf* ]] ||
        fail "at load Orca said '$line' before the focused Start"
done
! heard_within 2 "*Spielfeld*" || fail "at load Orca read the page on: '${heard[-1]}'"
saying KP_Enter "*Druckknopf*"
echo "where am I at load: $said"
[[ $said == *"Start Druckknopf"* ]] || fail "where am I at load said '$said'"
# The board by Orca's table keys (Alt+Shift and an arrow) in browse mode: row a's header
# by its letter, a square by what it holds (a queen's by "Dame" in the same way).
saying t "8."
saying alt+shift+Down "Zeile 2, Spalte 1."
echo "the row header: $said"
[[ $said == *"|a Zeilenkopf.|"* ]] || fail "row a's header by the table keys: '$said'"
saying alt+shift+Right "Zeile 2, Spalte 2."
echo "a square: $said"
[[ $said == *"|leer.|"* ]] || fail "square a1 by the table keys: '$said'"
# Tab on until the strategies' first radio is said.
reached=""
for _ in $(seq 20); do
    xdotool key Tab
    if heard_within 2 "rekursiv*"; then
        reached=1
        break
    fi
done
[ -n "$reached" ] || fail "Tab did not reach the strategies"

# hear_dialog N [FROM]: waits for solution N's dialog and fails unless Orca said it in
# full, since what was heard at FROM: "Alarm" and the caption, the text with the
# solution, the focused button.
hear_dialog() {
    local from=${2:-${#heard[@]}} said
    hear "*Lösung $1: *" >/dev/null
    hear "OK Druckknopf." >/dev/null
    said=$(printf '%s|' "${heard[@]:from}")
    [[ $said == *"Alarm Informationen.|"*"Weitersuchen?"*"Lösung $1: "* ]] ||
        fail "solution $1's dialog was not said in full: '$said'"
    # Once: a second reading would come before the next dialog.
    [ "$(grep -o 'Lösung [0-9]*:' <<<"$said" | wc -l)" -eq 1 ] ||
        fail "solution $1's dialog or the one before said more than once: '$said'"
    echo "${heard[*]:from}" | grep -o "Lösung $1: [^.]*" | head -n1
}

# The strategies in focus mode (Orca+A): an arrow key chooses, and Orca says it chosen.
xdotool key Insert+a
hear "Fokus-Modus"
for radio in iterativ rekursiv; do
    [ $radio = iterativ ] && key=Down || key=Up
    saying "$key" "*Radioknopf*"
    echo "$key: $said"
    [[ $said == *"$radio"*"|ausgewählt Radioknopf"* ]] || fail "$radio chosen by $key, said as '$said'"
done
xdotool key Insert+a
hear "Stöbern-Modus"
xdotool key shift+Tab shift+Tab
hear "Start Druckknopf."

# answer PATTERN: presses Return in a dialog until Orca says what matches PATTERN, what
# the answer brings. A Return in the dialog's first moment, before it could have been
# heard, does nothing, and the dialog says so: then it is pressed again. answered_from is
# where the last press began, early counts the presses said too early.
early=0
answer() {
    for _ in $(seq 10); do
        answered_from=${#heard[@]}
        xdotool key Return
        hear "@(Taste zu früh*|$1)" >/dev/null
        [[ ${heard[-1]} == "Taste zu früh"* ]] || return 0
        early=$((early + 1))
    done
    fail "Return did not answer the dialog"
}

# two_returns N: once dialog N-1 takes keys (a Tab acts, or is said to be too early),
# Return twice at once: the first answers it, the second reaches it answered or dialog N
# in its first moment, does nothing, and dialog N says that it came too early.
two_returns() {
    xdotool key Tab
    hear "@(Taste zu früh*|Abbrechen Druckknopf.)" >/dev/null
    if [[ ${heard[-1]} == Abbrechen* ]]; then
        xdotool key shift+Tab
        hear "OK Druckknopf." >/dev/null
    fi
    local from=${#heard[@]}
    xdotool key Return Return
    hear_dialog "$1" "$from"
    said=$(printf '%s|' "${heard[@]:from}")
    [[ $said == *"|Taste zu früh"* ]] || hear "Taste zu früh*" >/dev/null
    said=$(printf '%s|' "${heard[@]:from}")
    [[ $said != *"Lösung $(($1 + 1)):"* ]] || fail "the second Return answered dialog $1: '$said'"
}

# All 92 solutions without a pause, each dialog said before Return answers it, each
# Return either answering or said to be too early; at the 40th two Returns at once.
xdotool key Return
hear "Enter"
hear_dialog 1
for n in $(seq 2 92); do
    if [ "$n" -eq 40 ]; then
        two_returns 40
        continue
    fi
    answer "Alarm Informationen."
    hear_dialog "$n" "$answered_from"
done
echo "Returns said too early: $early"

# The search leaves the focus on the check box.
answer "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt."

tab_to() {
    for _ in $(seq 20); do
        xdotool key "$1"
        ! heard_within 2 "$2" || return 0
    done
    fail "$1 did not reach '$2'"
}


# The check box's new state, said once as the focus goes to Start.
saying space "Start Druckknopf."
echo "Space: $said"
[[ $said == *"|ausgewählt|"* ]] || fail "Space on the check box: '$said'"
! heard_within 1 "*ausgewählt*" || fail "the check box's state said again: '${heard[-1]}'"

tab_to Tab "Pausenzeit*"
saying Page_Up "100*"
tab_to shift+Tab "Start Druckknopf."
saying Return "Zeige Suchstrategie Kontrollkästchen ausgewählt."
# The list focused during the search: Orca says its newest line at least once a second.
tab_to shift+Tab "getestete Positionen*"
focused=$heard_at
lines=""
deadline=$((SECONDS + 4))
while [ "$SECONDS" -lt "$deadline" ]; do
    IFS= read -r -t 1 line <&"$speech_fd" || fail "Orca said nothing for a second in the list"
    heard+=("${line#* }")
    [[ ! ${line#* } =~ ^[a-h][1-8]$ ]] || lines+="${line%% *}"$'\n'
done
echo "the list's lines said at: ${lines//$'\n'/ }"
awk -v start="$focused" 'NF { gap = $1 - start; if (gap > most) most = gap; start = $1; n++ }
    END { printf "%d lines, the longest wait %.2f s\n", n, most; exit !(n >= 3 && most <= 1.0) }' \
    <<<"$lines" || fail "the list's newest line was not said at least once a second"

# The first solution's dialog of the displayed search in full, and its solution again
# while it is open, by the reading keys.
hear_dialog 1
saying Up "*Lösung 1*"
[[ $said == *"Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4."* ]] || fail "Up in the dialog said '$said'"
saying KP_Enter "*"
echo "where am I in the dialog: $said"

# The error box for a counter that is no number, at the next solution, said in full; its
# OK ends the search. The focus went back to the list.
answer "getestete Positionen*"
tab_to Tab "Lösung Nr.:*"
xdotool key ctrl+a
from=${#heard[@]}
xdotool type abc
heard_within 120 "'abc' ist kein gültiger Integerwert." || fail "no error box for 'abc'"
hear "OK Druckknopf."
said=$(printf '%s|' "${heard[@]:from}")
echo "the error box: $said"
[[ $said == *"|Alarm achtdamen.|'abc' ist kein gültiger Integerwert.|OK Druckknopf."* ]] ||
    fail "the error box said as '$said'"
answer "Lösung Nr.:*"

# A queen by the table keys, in browse mode: the board still shows the second solution,
# at which the error box came; a1 holds a queen.
xdotool key Insert+a
hear "Stöbern-Modus"
saying t "8."
saying alt+shift+Down "Zeile 2, Spalte 1."
saying alt+shift+Right "Zeile 2, Spalte 2."
echo "a queen: $said"
[[ $said == *"|Dame.|"* ]] || fail "the queen on a1 by the table keys: '$said'"

# The window's close button ends the program with exit code 0.
tab_to Tab "Schließen Druckknopf."
xdotool key Return
hear "Das Programm ist beendet.*"
echo "Orca said Start at load, the board by its table keys, the strategy chosen, all 92 dialogs"
echo "in full, each early Return too early, the box's state once, the list's newest line, a"
echo "solution again, the error box; exit code 0"
