// SPDX-License-Identifier: MIT
#include "button.h"

// Wraps a page button: its caption goes out through call, and a click event runs the bound
// handler.
TButton::TButton(TForm* form, const String& name) : TControl(form, name, "button") {}

void TButton::setText(const String& text)
{
    call("setText", toJs(text));
}

void TButton::handle(EventKind kind, double /*value*/)
{
    if (kind == EventKind::click) {
        onClick_();
    }
}
