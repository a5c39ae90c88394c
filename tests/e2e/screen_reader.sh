#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A blind user with the screen reader Orca, by keyboard only: the window and Start at
# the start, the board in flat review, row by row and square by square, the strategy's
# first item without a name the screen does not show, the check box's new state after
# Space while the focus moves to Start, each solution's dialog in full (alert, caption,
# text, button) with its number and squares when it opens; the slider's value with its
# unit; during a displayed search, the focus moved by a key said then, no key acting in the
# first solution's dialog before it is said, the dialog in full with its solution once,
# and the solution again on "where am I"; the error box for a counter that is no number,
# each time; Ctrl+End in the list of positions saying the newest; in a displayed search
# without a pause, dialogs that follow each other closely each said in full; and Escape
# ending the program with exit code 0.
# shellcheck source=lib/orca.sh
source "$(dirname "$0")/lib/orca.sh"
orca_namespace "$@"
# Orca follows the active window, which only a window manager makes active.
export E2E_WM=openbox
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_orca
# With a screen reader listening, Qt's accessibility bridge keeps a copy of each key
# event until the screen reader has answered, and loses it when the event's target is
# gone by then: one for each dialog closed by a key. Only a full stack names the
# application event filter that makes the copy; the program installs none of its own.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    { cat "$e2e_dir/../sanitizers/lsan.supp"
      echo "leak:QCoreApplicationPrivate::sendThroughApplicationEventFilters"; } >"$work/lsan.supp"
    export ASAN_OPTIONS=${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0
    export LSAN_OPTIONS=$LSAN_OPTIONS:suppressions=$work/lsan.supp
fi
start_app
hear "Acht-Damen-Problem."
hear "Start Druckknopf."

# The board in Orca's flat review (the keypad's keys): up line by line from Start to
# row a, then along it square by square. About ten lines lie between them; on a loaded
# machine Orca may miss a key, so a few more tries are allowed.
xdotool key KP_Up
hear "Start"
for _ in $(seq 30); do
    xdotool key KP_Home
    line=$(hear "*")
    [ "$line" != "heard: Zeile a a1: leer a2: leer a3: leer a4: leer a5: leer a6: leer a7: leer a8: leer" ] ||
        break
done
echo "$line"
[[ $line == "heard: Zeile a "* ]] || fail "flat review did not reach row a of the board"
xdotool key KP_Right
hear "a"
xdotool key KP_Right
hear "a1: "
xdotool key KP_Right
hear "leer"
xdotool key KP_Right
hear "a2: "

xdotool key Tab
hear "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt."
# The strategies' group has no caption on the screen, so no name in speech either.
xdotool key Tab
from=${#heard[@]}
hear "rekursiv."
for said in "${heard[@]:from}"; do
    [[ $said != Suchstrategie* ]] || fail "Orca named the strategies' group: '$said'"
done
xdotool key shift+Tab
hear "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt."
xdotool key space
hear "Start Druckknopf."
hear "Zeige Suchstrategie: ausgewählt."
# Back past the track bar, now shown, and off again: the search below is not drawn.
xdotool key Tab Tab
hear "Zeige Suchstrategie Kontrollkästchen ausgewählt."
xdotool key space
hear "Start Druckknopf."
hear "Zeige Suchstrategie: nicht ausgewählt."

# hear_dialog N: waits for solution N's dialog and fails unless Orca said it in full, as
# a new window and not as a mere move of the focus: the alert with its caption, its
# text, then the button with the solution.
hear_dialog() {
    local from=${#heard[@]} said
    hear "Lösung $1: *"
    said=$(printf '%s|' "${heard[@]:from}")
    [[ $said == *"Alarm Informationen.|Weitersuchen?|OK Druckknopf.|Lösung $1: "* ]] ||
        fail "solution $1's dialog was not said in full: '$said'"
}

xdotool key Return
hear_dialog 1
[ "${heard[-1]}" = "Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4." ] || fail "solution 1: ${heard[-1]}"
for n in $(seq 2 92); do
    xdotool key Return
    hear_dialog "$n" >/dev/null
done
[ "${heard[-1]}" = "Lösung 92: a8, b4, c1, d3, e6, f2, g7, h5." ] || fail "solution 92: ${heard[-1]}"
xdotool key Return

# saying KEYS PATTERN: presses the keys and fails unless Orca says what matches during
# the search, before the first solution's dialog (a minute and a half into a search
# pausing 100 ms) and within hear's 20 s; prints how long it took.
saying() {
    local sent delay from=${#heard[@]} said
    sent=$EPOCHREALTIME
    xdotool key "$1"
    hear "$2"
    delay=$(awk -v a="$sent" -v b="$heard_at" 'BEGIN { printf "%d", (b - a) * 1000 }')
    echo "after $1: $delay ms"
    for said in "${heard[@]:from}"; do
        [[ $said != "Alarm Informationen." ]] ||
            fail "Orca said '$2' only after the first solution's dialog: the key waited for it"
    done
}

# A displayed search at 100 ms: the focus the keys move is said at once, and the first
# solution's dialog is announced in full before any key is pressed. The search leaves
# the focus on the check box.
hear "Zeige Suchstrategie Kontrollkästchen nicht ausgewählt."
xdotool key space
hear "Zeige Suchstrategie: ausgewählt."
xdotool key Tab Tab
hear "Pausenzeit: Schieber 0."
hear "0 Millisekunden nach jeder gesetzten Dame."
xdotool key Page_Up
hear "100"
xdotool key shift+Tab shift+Tab
hear "Start Druckknopf."
xdotool key Return
hear "Enter"
hear "Zeige Suchstrategie Kontrollkästchen ausgewählt."
saying shift+Tab "Pausenzeit: Schieber 100."
saying Tab "Zeige Suchstrategie Kontrollkästchen ausgewählt."

# Tab and Enter the moment the first solution's dialog has the keyboard, before Orca
# could have said it: neither acts (Tab would reach Abbrechen, Enter press it and end
# the program). The dialog is then said, its solution once, with the focus on OK. Orca
# is held until the keys are typed, so that they come before it could ask for the box
# however busy the machine is.
kill -STOP "$orca_pid"
dialog=$(wait_for_window '^Informationen$' 60)
key_in "$dialog" Tab Return
kill -CONT "$orca_pid"
hear "Alarm Informationen."
opened=$((${#heard[@]} - 1))
hear "Weitersuchen?"
hear "OK Druckknopf."
hear "Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4."
# Orca's "where am I" (the keypad's Enter) says the solution again, once Orca has taken
# the dialog's OK for its focus, which it may do only after saying the dialog.
wait_until 20 "Orca's focus on the dialog's OK" orca_focus_on "push button" OK
xdotool key KP_Enter
hear "OK Druckknopf Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4."
app_ended && fail "Tab and Enter at the dialog's first moment ended the program"
said=0
for line in "${heard[@]:opened}"; do
    [[ $line != "Lösung 1: "* ]] || said=$((said + 1))
done
[ "$said" -eq 1 ] || fail "the dialog's announcement said the solution $said times, not once"

# The error box for a counter that is no number, announced each time: the counter,
# shown since the first solution, two controls back from the check box.
xdotool key Return
hear "Zeige Suchstrategie Kontrollkästchen ausgewählt."
for try in 1 2 3 4 5; do
    if [ "$try" -gt 1 ]; then
        xdotool key shift+Tab
        hear "Start Druckknopf."
        xdotool key Return
        hear "Zeige Suchstrategie Kontrollkästchen ausgewählt."
    fi
    xdotool key shift+Tab shift+Tab
    hear "Lösung Nr.:*"
    xdotool key ctrl+a
    xdotool type abc
    hear "Alarm achtdamen."
    hear "'abc' ist kein gültiger Integerwert."
    hear "OK Druckknopf."
    echo "error box $try of 5 announced"
    xdotool key Return
    hear "Lösung Nr.:*"
done

# The error ended the search at its first solution, whose last queen is the list's
# newest line. Ctrl is held as a hand holds it, until Orca has spoken: xdotool would let
# go of it before End, and Orca, which reads the modifiers off the latest key event,
# would take the key for End alone.
xdotool key shift+Tab shift+Tab
hear "getestete Positionen: Text."
xdotool keydown ctrl key End
hear "h4"
xdotool keyup ctrl
xdotool key Tab
hear "Start Druckknopf."

# Without a pause the first solutions' dialogs follow each other within a second or
# less, each opening while Orca is still busy with the one before: each is said in full.
xdotool key Tab Tab
hear "Pausenzeit: Schieber 100."
xdotool key Home
hear "0"
xdotool key shift+Tab shift+Tab
hear "Start Druckknopf."
xdotool key Return
hear_dialog 1
for n in 2 3 4 5 6; do
    xdotool key Return
    hear_dialog "$n"
done
xdotool key Escape
expect_exit 10 0 "Escape in a solution dialog"
echo "Orca said the window, the check box's states, all 92 solutions' dialogs in full, the"
echo "slider's unit, the focus during a displayed search, a dialog that took no key before"
echo "it was said, its solution once and again on where am I, the error box five times, the"
echo "newest line, dialogs in a search without a pause in full; exit code 0"
