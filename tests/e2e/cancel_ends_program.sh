#!/usr/bin/env bash
# Declining to search on ends the program at once with exit code 0, whether by Escape,
# by a click on "Abbrechen" or by closing the dialog; and so does closing the main window
# while a displayed search runs.
source "$(dirname "$0")/xsession.sh"
start_x

for way in escape click close; do
    start_app
    dialog=$(start_search)
    case $way in
    escape) key_in "$dialog" Escape ;;
    click)
        # "Abbrechen" is the right-hand button at the bottom of the dialog.
        eval "$(xdotool getwindowgeometry --shell "$dialog")"
        click_in "$dialog" $((WIDTH - 58)) $((HEIGHT - 24))
        ;;
    close) "$WMCLOSE" "$dialog" ;;
    esac
    wait_for_exit 5
    [ "$exit_code" -eq 0 ] || fail "$way: exit code $exit_code"
    echo "$way: exit code 0"
done

start_app
main=$(wait_for_window 'Acht-Damen-Problem')
click_in "$main" 200 468 # Zeige Suchstrategie; the focus goes to Start
xdotool key Tab Page_Up   # a pause of 100 ms on the track bar
xdotool key shift+Tab Return
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the search"
! xdotool search --onlyvisible --name '^Informationen$' >/dev/null || fail "a solution already"
screenshot "$main" displayed-search.png
"$WMCLOSE" "$main"
wait_for_exit 5
[ "$exit_code" -eq 0 ] || fail "closed during a search: exit code $exit_code"
echo "closed during a displayed search: exit code 0"
