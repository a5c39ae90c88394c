#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A screen reader's view: the program registers on the accessibility bus, and at the
# first solution its board, counter and dialog read as the window shows them.
# shellcheck source=lib/xsession.sh
source "$(dirname "$0")/lib/xsession.sh"
start_x
start_app
start_search >/dev/null
atspi centre "push button" Abbrechen >/dev/null # the dialog is on the bus
timeout 60 /usr/bin/python3 "$lib_dir/accessibility_read.py" || fail "see above"
