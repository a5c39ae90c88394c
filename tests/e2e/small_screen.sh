#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a screen lower than the window (1024x480), the window is made smaller: all of it,
# frame included, stands within the screen, and Start, within reach, starts the search.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
XVFB_SCREEN=1024x480x24 start_x
start_window
wait_until 10 "window all on the 1024x480 screen" on_screen "$main"
outer=$(outer_geometry "$main")
screenshot root small-screen.png

dialog=$(start_search)
key_in "$dialog" Escape
expect_exit 5 0 "Escape on the small screen"
echo "1024x480: window $outer${E2E_WM:+ under $E2E_WM}, Start reached, exit code 0"
