// SPDX-License-Identifier: MIT
#include "memo.h"

// Passes each operation straight to the page and keeps no copy of the lines, so lineCount asks the
// page.
TMemo::TMemo(TForm* form, const String& name) : TControl(form, name, "memo") {}

void TMemo::appendLine(const String& line)
{
    call("memoAppend", toJs(line));
}

void TMemo::clear()
{
    call("memoClear");
}

int TMemo::lineCount() const
{
    return call<int>("memoLineCount");
}
