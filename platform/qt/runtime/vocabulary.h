// SPDX-License-Identifier: MIT
// The names the program is written in, on Qt: its text, character and object types, and
// the character of a code.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <QWidget>

using String = QString;
using Char = QChar;
// What sends an event to a handler.
using TObject = QObject;
// What a form belongs to.
using TComponent = QWidget;

inline Char Chr(int code)
{
    return Char(static_cast<char16_t>(code));
}
