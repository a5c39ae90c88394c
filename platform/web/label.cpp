// SPDX-License-Identifier: MIT
#include "label.h"

// Forwards its settings to the page and keeps none itself; setFocusControl dereferences its
// argument, which must not be null.
TLabel::TLabel(TForm* form, const String& name) : TControl(form, name, "label") {}

void TLabel::setText(const String& text)
{
    call("setText", toJs(text));
}

void TLabel::setFocusControl(TControl* control)
{
    call("labelFor", control->control());
}

void TLabel::setWordWrap(bool wrap)
{
    call("setWordWrap", wrap);
}
