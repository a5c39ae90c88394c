# Sourced by the end-to-end tests: a private X server on a free display, the program
# in it, and a user's hands (xdotool). Expects ACHTDAMEN, WMCLOSE and OUT_DIR.
set -euo pipefail

work=$(mktemp -d)
x_pid=""
app_pid=""

stop_session() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null || true
    [ -n "$x_pid" ] && wait "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop_session EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "--- what the program printed:" >&2
        tail -n 40 "$work/app.log" >&2
    fi
    exit 1
}

# Waits up to 5 seconds for a server to write its address into the file $1; $2 is its log.
wait_for_address() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    fail "no address in $1: $(cat "$2")"
}

# Starts Xvfb on a display number it picks itself.
start_x() {
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    x_pid=$!
    wait_for_address "$work/display" "$work/xvfb.log"
    export DISPLAY=":$(head -n1 "$work/display")"
}

start_app() {
    XDG_RUNTIME_DIR=$work "$ACHTDAMEN" 2>"$work/app.log" &
    app_pid=$!
}

# Prints the id of the first visible window whose title matches and whose id is not $2,
# waiting up to $3 seconds.
wait_for_next_window() {
    local pattern=$1 previous=$2 seconds=${3:-10} id
    for _ in $(seq $((seconds * 100))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | grep -v -x "$previous" |
            head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for '$pattern'"
        sleep 0.01
    done
    fail "no window '$pattern' after $seconds s"
}

# Prints the id of the first visible window whose title matches, waiting up to $2 seconds.
wait_for_window() {
    wait_for_next_window "$1" "" "${2:-10}"
}

# Waits until no visible window's title matches.
wait_until_gone() {
    local pattern=$1 seconds=${2:-10}
    for _ in $(seq $((seconds * 50))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.02
    done
    fail "window '$pattern' still there after $seconds s"
}

# Waits up to $1 seconds for the program to end and sets exit_code; not in a subshell,
# which could not wait for it.
wait_for_exit() {
    local seconds=${1:-10}
    for _ in $(seq $((seconds * 50))); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            exit_code=0
            wait "$app_pid" || exit_code=$?
            app_pid=""
            return 0
        fi
        sleep 0.02
    done
    fail "the program did not end within $seconds s"
}

# Presses keys in a window once it has the keyboard focus: a new dialog gets it only
# some time after it appears, and keys sent before then would go elsewhere.
key_in() {
    local window=$1
    shift
    for _ in $(seq 500); do
        [ "$(xdotool getwindowfocus -f 2>/dev/null || true)" = "$window" ] && break
        sleep 0.01
    done
    xdotool key "$@"
}

# Clicks at a point given relative to a window.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

screenshot() {
    import -window "$1" "$OUT_DIR/$2"
}

# The darkest grey (0 black to 1 white) in the board's 8 x 8 squares of a screenshot of
# the main window: a queen's mark is black, the empty squares and their lines are light.
darkest_on_board() {
    convert "$OUT_DIR/$1" -crop 254x254+71+119 -colorspace Gray -format '%[fx:minima]' info:
}

# Presses Start and waits for the first solution's dialog; prints its window id.
start_search() {
    local main
    main=$(wait_for_window 'Acht-Damen-Problem')
    click_in "$main" 220 424
    wait_for_window '^Informationen$'
}
