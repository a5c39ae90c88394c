// SPDX-License-Identifier: MIT
#include "label.h"

TLabel::TLabel(TForm* form, const String& name) : TControl(form, name, "label")
{
    element()["classList"].call<void>("add", val("label"));
}

void TLabel::setText(const String& text)
{
    element().set("textContent", toJs(text));
}

void TLabel::setFocusControl(TControl* control)
{
    page().call<void>("labelFor", element(), control->focusElement());
}

void TLabel::setWordWrap(bool wrap)
{
    element()["classList"].call<void>("toggle", val("wrap"), wrap);
}
