// SPDX-License-Identifier: MIT
// The kinds of input the page posts to the program's targets. The page's scripts name them
// through the object EventKind, which the build makes from this enum (eventkinds.py); a
// script that names a kind not here stops the build.
#pragma once

enum class EventKind {
    click,  // a button clicked
    toggle, // the check box clicked
    select, // a radio chosen, its index the value
    value,  // the slider moved, its value the value
    close,  // a frame's close button
    ok,     // a dialog's OK
    cancel, // a dialog's Abbrechen
    escape, // Escape in a dialog
};
