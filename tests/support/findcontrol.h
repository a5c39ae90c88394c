// SPDX-License-Identifier: MIT
// Finds a window's control by its name in the layout; a missing one ends the test run.
#pragma once

#include <QWidget>

template <class Control = QWidget> Control* findControl(const QObject* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}
