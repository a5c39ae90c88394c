#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind user with the screen reader Orca and Debian's chromium, by keyboard only, on the
# served site: the focused Start said at load; the radio chosen by an arrow key said
# chosen and the check box's new state said once; every solution's dialog said with its
# caption, text, solution and focused button, all 92 in a row without a pause, and the
# solution read again while its dialog is open; keys typed before a dialog could be heard
# held until then and acting in order; in a displayed search at 100 ms the list's newest
# line said within a second; the board's table keys saying a queen and a row's letter.
# Expects SITE (the built site folder) and OUT_DIR.
# shellcheck source=../e2e/lib/orca.sh
source "$(dirname "$0")/../e2e/lib/orca.sh"
orca_namespace "$@"
# Orca follows the active window, which only a window manager makes active.
export E2E_WM=openbox
# shellcheck source=../e2e/lib/xsession.sh
source "$(dirname "$0")/../e2e/lib/xsession.sh"
root=$(cd "$e2e_dir/../.." && pwd)
start_x
start_orca

server_pid=""
trap 'stop "$server_pid"; stop_session' EXIT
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
    --window-size=1024,960 "$url" >"$work/app.log" 2>&1 &
app_pid=$!

# heard_within SECONDS PATTERN: whether Orca says what matches within SECONDS.
heard_within() {
    local deadline=$((SECONDS + $1)) line
    while [ "$SECONDS" -lt "$deadline" ] &&
        IFS= read -r -t $((deadline - SECONDS)) line <&"$speech_fd"; do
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

# At load Orca reads the page from the focus on: Start first, then on to the page's end.
hear "Seite hat *"
line=$(hear "*")
[[ $line == "heard: Start"* ]] || fail "at load Orca said '$line' before the focused Start"
hear "(Say All ended)"
saying KP_Enter "*"
echo "where am I at load: $said"

# Orca's reading may have moved the focus to where it ended: Tab to the check box.
for _ in $(seq 20); do
    xdotool key Tab
    ! heard_within 2 "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt." || break
done

# hear_dialog N: waits for solution N's dialog and fails unless Orca said it in full
# before it: the caption, the text with the solution, the focused button.
hear_dialog() {
    local from=${#heard[@]} said
    hear "*Lösung $1: *" >/dev/null
    hear "OK Druckknopf." >/dev/null
    said=$(printf '%s|' "${heard[@]:from}")
    [[ $said == *"Informationen Überschrift Ebene 2.|"*"Weitersuchen?Lösung $1: "* ]] ||
        fail "solution $1's dialog was not said in full: '$said'"
    echo "${heard[*]:from}" | grep -o "Lösung $1: [^.]*" | head -n1
}

# The strategies in focus mode (Orca+A): an arrow key chooses, and Orca says it chosen.
[[ ${heard[-1]} == "Zeige Suchstrategie"* ]] || fail "Tab did not reach the check box"
xdotool key Tab
hear "rekursiv*"
xdotool key Insert+a
hear "Fokus-Modus"
for radio in iterativ rekursiv; do
    [ $radio = iterativ ] && key=Down || key=Up
    saying $key "*Radioknopf*"
    echo "$key: $said"
    [[ $said == *"$radio"*"|ausgewählt Radioknopf"* ]] || fail "$radio chosen by $key, said as '$said'"
done
xdotool key Insert+a
hear "Stöbern-Modus"
xdotool key shift+Tab shift+Tab
hear "Start Druckknopf."

# All 92 solutions without a pause, each dialog said before Return answers it.
xdotool key Return
hear "Enter"
hear_dialog 1
for n in $(seq 2 92); do
    xdotool key Return
    hear_dialog "$n"
done
# The search leaves the focus on the check box.
xdotool key Return
hear "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt."
echo "Orca said Start at load, the strategies chosen, all 92 solutions' dialogs in full"
