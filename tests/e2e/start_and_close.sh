#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program opens its window where the layout puts it, its outer rectangle (frame
# included) 490x554 at 202,230, and ends with exit code 0 when the window is closed.
# Without a window manager there is no frame: the client area is 490x554.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_window
outer_is() {
    [ "$(outer_geometry "$main")" = "$1" ]
}
wait_until 10 "outer rectangle 202,230 490x554" outer_is "202,230 490x554"
outer=$(outer_geometry "$main")
# XWayland, rootless, has no picture of its root window.
[ "${E2E_WM:-}" = mutter ] || screenshot root start.png
client=$(client_geometry "$main")
client=${client#* }
if [ -z "${E2E_WM:-}" ]; then
    [ "$client" = 490x554 ] || fail "client area $client without a window manager"
fi

# The desktop links the window to its menu entry by the class in WM_CLASS.
wm_class=$(xprop -id "$main" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$e2e_dir/../../packaging/de.achtdamen.Achtdamen.desktop")
if ! [[ $wm_class =~ \"([^\"]*)\"$ ]] || [ "${BASH_REMATCH[1]}" != "$startup_class" ]; then
    fail "$wm_class, but the entry's StartupWMClass is '$startup_class'"
fi

close_window "$main" "closed"
echo "outer rectangle $outer, client area $client${E2E_WM:+ under $E2E_WM}, class '$startup_class'; closed, exit code 0"
