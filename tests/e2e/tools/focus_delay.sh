#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures, with Orca as a user runs it, how long a screen-reader user waits during a
# displayed search: from Shift+Tab or Tab (the focus moving between the check box and the
# track bar, or between a dialog's buttons) to Orca saying the new focus, at each pause
# given in milliseconds (default 0 100 1000), PRESSES keys each (default 10). A solution
# dialog that opens is answered with a click on OK once Orca has said its button; a key
# answered by a new dialog is not counted. Prints each delay, then per pause the median
# and the longest, and the largest size of Orca's event queue. A tool, not a test: it
# asserts nothing.
#   ACHTDAMEN=build/achtdamen WMCLOSE=- OUT_DIR=/tmp/out tests/e2e/tools/focus_delay.sh 100
# shellcheck source=../lib/orca.sh
source "$(dirname "$0")/../lib/orca.sh"
orca_namespace "$@"
export E2E_WM=openbox
# shellcheck source=../lib/xsession.sh
source "$(dirname "$0")/../lib/xsession.sh"
pauses=("${@:-0}")
[ $# -gt 0 ] || pauses=(0 100 1000)
presses=${PRESSES:-10}
# Longest wait for the new focus; a key not answered by then counts as this long.
patience=${PATIENCE:-30}

# hear_within SECONDS PATTERN: like hear, but fails quietly when Orca says nothing that
# matches within SECONDS; what Orca said before the time $not_before does not count.
not_before=0
hear_within() {
    local line deadline=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$deadline" ] &&
        IFS= read -r -t $((deadline - SECONDS)) line <&"$speech_fd"; do
        heard_at=${line%% *}
        line=${line#* }
        awk -v a="$heard_at" -v b="$not_before" 'BEGIN { exit !(a >= b) }' || continue
        # shellcheck disable=SC2053 # a pattern
        [[ $line != $2 ]] || { heard_line=$line; return 0; }
    done
    return 1
}

# Whether window $1 is mapped.
shows() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

start_x
export ORCA_EVENTS=$work/events
start_orca
printf '%-6s %-10s %s\n' pause key "delay (s) and what Orca said"
summary=()
for pause in "${pauses[@]}"; do
    start_app
    hear "Start Druckknopf." >/dev/null
    main=$(wait_for_window 'Acht-Damen-Problem')
    case $pause in
    0) key=Home ;;
    100) key=Page_Up ;;
    1000) key=End ;;
    *) fail "pause $pause: only 0, 100 and 1000" ;;
    esac
    : >"$ORCA_EVENTS"
    start_displayed_search "$main" "$key"
    hear "Enter" >/dev/null
    # Start moves the focus to the check box; where Orca says so, that is waited for.
    hear_within "$patience" "Zeige Suchstrategie Kontrollkästchen*" || true
    delays=()
    keys=(shift+Tab Tab)
    n=0
    while [ "${#delays[@]}" -lt "$presses" ]; do
        dialog=$(xdotool search --onlyvisible --name '^Informationen$' 2>/dev/null | head -n1 || true)
        if [ -n "$dialog" ]; then
            hear_within "$patience" "OK Druckknopf." || true
            # Not Enter: a key counted before may have moved the focus to Abbrechen. Held
            # as a hand holds it: Orca looks for the window clicked in only as it handles
            # the press, and after an instant click, once the button has closed the
            # dialog, it may find the next one, open at the same place, and take it for
            # the window clicked in, whose opening it then does not announce.
            read -r x y <<<"$(atspi centre "push button" OK)"
            xdotool mousemove "$x" "$y" mousedown 1
            sleep 0.1
            xdotool mouseup 1
            wait_until 10 "end of dialog $dialog" not shows "$dialog"
        fi
        k=${keys[n % 2]}
        n=$((n + 1))
        sent=$(date +%s.%N)
        not_before=$sent
        xdotool key "$k"
        # Shift+Tab moves from the check box to the track bar, Tab back.
        focus="Zeige Suchstrategie Kontrollkästchen*"
        [ "$k" = Tab ] || focus="Pausenzeit*"
        if hear_within "$patience" "@($focus|OK Druckknopf.|Abbrechen Druckknopf.|Alarm*)"; then
            [[ $heard_line != Alarm* ]] || continue
            delay=$(awk -v a="$sent" -v b="$heard_at" 'BEGIN { printf "%.3f", b - a }')
        else
            delay=$patience
            heard_line="(nothing within $patience s)"
        fi
        not_before=0
        delays+=("$delay")
        printf '%-6s %-10s %s  %s\n' "$pause" "$k" "$delay" "$heard_line"
    done
    largest=$(awk '$2 > m { m = $2 } END { print m + 0 }' "$ORCA_EVENTS")
    cp "$ORCA_EVENTS" "$OUT_DIR/orca-events-$pause.txt"
    stats=$(printf '%s\n' "${delays[@]}" | sort -g |
        awk '{ d[NR] = $1 } END { m = NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2
              printf "%.3f %.3f", m, d[NR] }')
    summary+=("$pause $stats $largest")
    stop "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
done
echo
printf '%-10s %-10s %-11s %s\n' "pause (ms)" "median (s)" "longest (s)" "largest queue"
for line in "${summary[@]}"; do
    read -r pause median longest largest <<<"$line"
    printf '%-10s %-10s %-11s %s\n' "$pause" "$median" "$longest" "$largest"
done
