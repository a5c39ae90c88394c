// SPDX-License-Identifier: MIT
#include "button.h"

TButton::TButton(TForm* form, const String& name) : TControl(form, name, "button")
{
    element().set("type", "button");
    listen(element(), "click", EventKind::click);
}

void TButton::setText(const String& text)
{
    element().set("textContent", toJs(text));
}

void TButton::handle(EventKind kind, double /*value*/)
{
    if (kind == EventKind::click) {
        onClick_();
    }
}
