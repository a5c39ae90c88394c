# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the end-to-end tests: the program runs in the environment a test sets up,
# whatever Qt variables the calling shell exports.

# Unsets every exported variable whose name starts with QT_.
clear_qt_environment() {
    local variable
    while read -r variable; do
        unset "$variable"
    done < <(compgen -e | grep '^QT_' || true)
}
