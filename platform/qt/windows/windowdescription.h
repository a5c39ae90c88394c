// SPDX-License-Identifier: MIT
// What the program's shown windows show now, in words for a screen reader: the text of each
// top-level window's property "dialogDescription", with every "{control.property}" in
// it replaced by that property of the window's control of that name (a list's items
// joined by ", "). The windows' texts that are not empty are joined by blanks.
#pragma once

#include <QString>

QString describeWindows();
