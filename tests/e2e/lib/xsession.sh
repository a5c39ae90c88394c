# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the end-to-end tests: a private X server on a free display, with openbox as
# its window manager when E2E_WM=openbox (or, when E2E_WM=mutter, GNOME's mutter and the
# XWayland server it starts), an accessibility bus, the program in it, and a user's
# hands (xdotool), which find what they click through the accessibility tree.
# Expects ACHTDAMEN, WMCLOSE and OUT_DIR.
set -euo pipefail

# This folder of the tests' libraries, and the tests' own above it.
lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck disable=SC2034 # used by the tests that source this file
e2e_dir=$(dirname "$lib_dir")
# shellcheck source=../../../scripts/xvfb.sh
source "$lib_dir/../../../scripts/xvfb.sh"
work=$(mktemp -d)
x_pid=""
wm_pid=""
bus_pid=""
launcher_pid=""
app_pid=""
a11y_bus=""

# shellcheck source=qt_environment.sh
source "$lib_dir/qt_environment.sh"
# The program draws in this X server, whatever Qt variables the calling shell exports;
# a test that wants one (a scale factor) sets it after sourcing this file.
clear_qt_environment
export QT_QPA_PLATFORM=xcb
# On the accessibility bus from its start: a program that starts while the launcher is
# still switching accessibility on may otherwise miss that and stay off the bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR=$work

# Stops what runs under the PIDs given (a negative one: a process group), if any.
stop() {
    local pid
    for pid in "$@"; do
        if [ -n "$pid" ] && [ "$pid" != - ]; then
            kill -- "$pid" 2>/dev/null || true
        fi
    done
}

stop_session() {
    stop "$app_pid" "-$launcher_pid" "$bus_pid" "$wm_pid" "$x_pid"
    if [ -n "$x_pid" ]; then
        wait "$x_pid" 2>/dev/null || true
    fi
    # A window manager in a process group of its own (mutter with its XWayland) writes
    # into the session's folder until its last process has ended.
    if [[ $wm_pid == -* ]]; then
        within 10 not kill -0 -- "$wm_pid" || true
    fi
    rm -rf "$work"
}
trap stop_session EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in app launcher wm; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log.log:" >&2
            tail -n 40 "$work/$log.log" >&2
        fi
    done
    exit 1
}

# wait_until SECONDS WHAT COMMAND...: runs the command until it succeeds, and fails once
# SECONDS of wall clock have passed, however long each try takes (within, in xvfb.sh);
# WHAT says what is awaited. The command runs in this shell and may set variables; what
# it puts in seen, the failure names as what was seen last.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    seen=""
    within "$seconds" "$@" || fail "no $what after $seconds s${seen:+; seen last: $seen}"
}

# Starts Xvfb on a display number it picks itself, without resets between clients, then
# the window manager if one is asked for, then the accessibility bus.
start_x() {
    if [ "${E2E_WM:-}" = mutter ]; then
        start_mutter
        return
    fi
    start_xvfb "$work" "${XVFB_SCREEN:-1280x1024x24}" || fail "no X server"
    x_pid=$(cat "$work/xvfb.pid")

    case ${E2E_WM:-} in
    "") ;;
    openbox)
        openbox --sm-disable >"$work/wm.log" 2>&1 &
        wm_pid=$!
        # The window that names openbox as the window manager it maps last as it starts:
        # a test that watches the screen's windows would otherwise see it come.
        wait_until 10 "window manager" wm_window_shown
        ;;
    *) fail "unknown window manager '$E2E_WM'" ;;
    esac
    start_buses
}

# Whether the root window names a window manager (its own window, which xprop says even
# when the property is missing: hence the pattern).
wm_named() {
    [[ $(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) =~ window\ id\ \#\ (0x[0-9a-f]+) ]]
}

# Whether the window manager's own window is named and mapped.
wm_window_shown() {
    wm_named && xwininfo -id "${BASH_REMATCH[1]}" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# The session bus and, on it, the accessibility bus.
start_buses() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
    bus_pid=$!
    wait_until 10 "session bus" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # The launcher offers the accessibility bus on the session bus, where Qt looks for
    # it; in a session of its own, so that the bus daemon it starts ends with it.
    setsid /usr/libexec/at-spi-bus-launcher --a11y=1 >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    wait_until 10 "accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress
    # A program that starts while the registry is still starting may never be registered.
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    wait_until 10 "accessibility registry" registry_is_up
}

# GNOME's compositor, headless on a virtual screen, on the session bus: the program's X11
# display is the XWayland server that mutter starts, and WAYLAND_DISPLAY its own socket in
# the runtime folder. Its settings and caches stay in the session's folder.
start_mutter() {
    start_buses
    export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
    export GSETTINGS_BACKEND=memory XDG_SESSION_TYPE=wayland
    # On a Wayland session the program chooses its platform itself.
    unset QT_QPA_PLATFORM
    local screen=${XVFB_SCREEN:-1280x1024x24}
    setsid mutter --wayland --headless --virtual-monitor "${screen%x*}" >"$work/wm.log" 2>&1 &
    wm_pid=-$!
    wait_until 20 "XWayland display in mutter's log" grep -q 'Using public X11 display :' "$work/wm.log"
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/wm.log")
    WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\(.*\)'.*/\1/p" "$work/wm.log")
    export DISPLAY WAYLAND_DISPLAY
    wait_until 10 "XWayland's authority file" compgen -G "$work/.mutter-Xwaylandauth.*"
    XAUTHORITY=$(compgen -G "$work/.mutter-Xwaylandauth.*" | head -n1)
    export XAUTHORITY
    wait_until 10 "window manager" wm_named
}

# Asks the registry for something, which starts it where it is not running yet.
registry_is_up() {
    dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents
}

# start_app [VARIABLE=VALUE...]: starts the program, in the environment given if any.
start_app() {
    env "$@" "$ACHTDAMEN" 2>"$work/app.log" &
    app_pid=$!
}

# Whether a visible window's title matches $1 and its id is not $2 (its id then in
# found_window), or the program has ended (found_window empty).
window_or_end() {
    found_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v -x "$2" |
        head -n1 || true)
    [ -n "$found_window" ] || ! kill -0 "$app_pid" 2>/dev/null
}

# Prints the id of the first visible window whose title matches and whose id is not $2,
# waiting up to $3 seconds.
wait_for_next_window() {
    local pattern=$1 previous=$2 seconds=${3:-10} found_window=""
    wait_until "$seconds" "window '$pattern'" window_or_end "$pattern" "$previous"
    [ -n "$found_window" ] || fail "the program ended while waiting for '$pattern'"
    echo "$found_window"
}

# Prints the id of the first visible window whose title matches, waiting up to $2 seconds.
wait_for_window() {
    wait_for_next_window "$1" "" "${2:-10}"
}

# Waits up to $2 seconds until no visible window's title matches $1.
wait_until_gone() {
    wait_until "${2:-10}" "end of window '$1'" not xdotool search --onlyvisible --name "$1"
}

# Succeeds where the command fails.
not() {
    ! "$@"
}

# Whether the program started last has ended.
app_ended() {
    ! kill -0 "$app_pid" 2>/dev/null
}

# Waits up to $1 seconds for the program to end, and fails unless its exit code is $2;
# $3 says what ended it. Not in a subshell, which could not wait for the program.
expect_exit() {
    local seconds=$1 expected=$2 what=$3 code=0
    wait_until "$seconds" "end of the program ($what)" app_ended
    wait "$app_pid" || code=$?
    app_pid=""
    [ "$code" -eq "$expected" ] || fail "$what: exit code $code, not $expected"
}

# start_window [VARIABLE=VALUE...]: starts the program and waits until its main window
# shows and its Start button is on the accessibility bus; the window's id in main. Fails
# when the program ends first.
# shellcheck disable=SC2120 # most tests give no environment
start_window() {
    start_app "$@"
    # shellcheck disable=SC2034 # for the test
    main=$(wait_for_window 'Acht-Damen-Problem') || fail "no main window"
    atspi centre "push button" Start >/dev/null
}

# close_window WINDOW WHAT [SECONDS]: closes the window as its title bar's close button
# does, and fails unless the program, still running until then, ends within SECONDS (10)
# with exit code 0; WHAT says what was closed.
close_window() {
    app_ended && fail "$2: the program had ended before the close"
    "$WMCLOSE" "$1"
    expect_exit "${3:-10}" 0 "$2"
}

# Whether window $1 has the keyboard focus.
has_focus() {
    [ "$(xdotool getwindowfocus -f 2>/dev/null || true)" = "$1" ]
}

# Presses keys in a window once it has the keyboard focus: a new dialog gets it only
# some time after it appears, and keys sent before then would go elsewhere.
key_in() {
    local window=$1
    shift
    wait_until 10 "keyboard focus on window $window" has_focus "$window"
    xdotool key "$@"
}

# The accessibility tree's helper, for the program started last.
atspi() {
    /usr/bin/python3 "$lib_dir/atspi.py" "$@" || fail "the accessibility tree: see above"
}

# Clicks a showing control, found by its role and accessible name, at its middle.
click_control() {
    local centre x y
    centre=$(atspi centre "$1" "$2")
    read -r x y <<<"$centre"
    xdotool mousemove "$x" "$y" click 1
}

# Prints a window's client area on the screen as "X,Y WIDTHxHEIGHT" (from xwininfo:
# xdotool misreports the position of a framed window).
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x "," y " " w "x" h }'
}

# Prints a window's outer rectangle, frame included, in the same form: the client area
# widened by the frame extents that the window manager puts on the window.
outer_geometry() {
    local x y width height left=0 right=0 top=0 bottom=0 extents
    IFS=', x' read -r x y width height <<<"$(client_geometry "$1")"
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null || true)
    if [[ $extents =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]]; then
        left=${BASH_REMATCH[1]} right=${BASH_REMATCH[2]}
        top=${BASH_REMATCH[3]} bottom=${BASH_REMATCH[4]}
    fi
    echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
}

# Prints the screen's size, "WIDTH HEIGHT".
screen_size() {
    xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# Whether window $1's outer rectangle, frame included, stands within the screen; the
# rectangle in seen.
on_screen() {
    local x y width height screen_width screen_height
    seen=$(outer_geometry "$1")
    IFS=', x' read -r x y width height <<<"$seen"
    read -r screen_width screen_height <<<"$(screen_size)"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screen_width" ] &&
        [ $((y + height)) -le "$screen_height" ]
}

# Screenshots go to a folder of each session kind's own, as the kinds run side by side.
shots=$OUT_DIR/screenshots${E2E_WM:+-$E2E_WM}
mkdir -p "$shots"

# Takes a screenshot of window $1 (or root) into $shots/$2.
screenshot() {
    import -window "$1" "$shots/$2"
}

# board_crop WINDOW COLUMN ROW COUNT INSET: the part of a screenshot of main window
# WINDOW's client area that shows COUNT x COUNT squares of the board from square COLUMN,
# ROW (1 to 8, from the top left), less INSET program pixels at each side, as
# ImageMagick's crop "WIDTHxHEIGHT+X+Y". From the board's place on the accessibility bus
# and its layout in program pixels: a border of 1, the labels' row and column of 30, then
# squares of 30 with lines of 2 between them; all scaled by QT_SCALE_FACTOR.
board_crop() {
    local window=$1 column=$2 row=$3 count=$4 inset=$5 client_x client_y x y
    IFS=', x' read -r client_x client_y _ _ <<<"$(client_geometry "$window")"
    read -r x y _ _ <<<"$(atspi extents table Spielfeld)"
    awk -v x=$((x - client_x)) -v y=$((y - client_y)) -v column="$column" -v row="$row" \
        -v count="$count" -v inset="$inset" -v factor="${QT_SCALE_FACTOR:-1}" 'BEGIN {
        border = 1; labels = 30; square = 30; line = 2
        first = border + labels + inset; size = count * square + (count - 1) * line - 2 * inset
        printf "%dx%d+%d+%d", factor * size, factor * size,
            x + factor * (first + (column - 1) * (square + line)),
            y + factor * (first + (row - 1) * (square + line)) }'
}

# The darkest grey (0 black to 1 white) in the board's 8 x 8 squares of the screenshot
# file $1 of main window $2: a queen's mark is black, the empty squares and their lines
# are light.
darkest_on_board() {
    convert "$1" -crop "$(board_crop "$2" 1 1 8 0)" -colorspace Gray -format '%[fx:minima]' info:
}

# Whether a screenshot of the main window $1 shows a queen on the board.
queen_on_board() {
    import -window "$1" "$work/board.png"
    [ "$(darkest_on_board "$work/board.png" "$1")" != 1 ]
}

# Ticks the display option in main window $1, sets the track bar with key $2 (End: 1000
# ms, Page_Up: 100 ms) and starts a search from the keyboard.
start_displayed_search() {
    click_control "check box" "Zeige Suchstrategie" # the focus goes to Start
    key_in "$1" Tab "$2"
    xdotool key shift+Tab Return
}

# Presses Start and waits for the first solution's dialog; prints its window id.
start_search() {
    wait_for_window 'Acht-Damen-Problem' >/dev/null
    click_control "push button" Start
    wait_for_window '^Informationen$'
}
