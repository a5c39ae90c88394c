// SPDX-License-Identifier: MIT
#include "memo.h"

TMemo::TMemo(TForm* form, const String& name) : TControl(form, name, "div")
{
    element().set("spellcheck", false);
    element()["classList"].call<void>("add", val("memo"));
    page().call<void>("prepareMemo", element());
}

void TMemo::appendLine(const String& line)
{
    page().call<void>("memoAppend", element(), toJs(line));
}

void TMemo::clear()
{
    page().call<void>("memoClear", element());
}

int TMemo::lineCount() const
{
    return page().call<int>("memoLineCount", element());
}
