// SPDX-License-Identifier: MIT
// The memo: an editable element of one line element each (lines.js, editing.js).
#pragma once

#include "form.h"

// An editable text box of one element per line: appended lines reach it once per frame,
// in one piece, and before anything the user types into it, so that a displayed search
// lays out only the new lines (a <textarea> lays its whole text out again at each
// change); the newest line stays in view.
class TMemo : public TControl
{
public:
    TMemo(TForm* form, const String& name);
    void appendLine(const String& line);
    void clear();
    int lineCount() const;
};
