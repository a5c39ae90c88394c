#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program in an X session of its own, with the accessibility bus that screen
# readers talk to (the offscreen platform has no accessibility layer).
OUT_DIR=${OUT_DIR:-$(dirname "$1")}
# shellcheck source=../e2e/lib/xsession.sh
source "$(dirname "$0")/../e2e/lib/xsession.sh"
start_x
"$@"
