// SPDX-License-Identifier: MIT
// Whether a screen reader follows the program.
#pragma once

// Whether a program on the accessibility bus listens for the focus, as a screen reader
// does: Qt's accessibility may be on without one (for other assistive programs, or for
// good, as a desktop may set).
bool screenReaderListens();
