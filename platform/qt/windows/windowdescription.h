// SPDX-License-Identifier: MIT
// What the program's shown windows show now, in words for a screen reader.
#pragma once

#include <QString>

// Each shown window's property "dialogDescription", with every "{control.property}" in it
// replaced by that property of the window's control of that name (a list's items joined
// by ", "); the windows' texts joined by blanks.
QString describeWindows();
