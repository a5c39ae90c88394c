// SPDX-License-Identifier: MIT
#include "edit.h"

TEdit::TEdit(TForm* form, const String& name) : TControl(form, name, "input")
{
    element().set("type", "text");
    element().set("spellcheck", false);
    element().set("autocomplete", "off");
}

String TEdit::text() const
{
    return fromJs(element()["value"]);
}

void TEdit::setText(const String& text)
{
    element().set("value", toJs(text));
}

String TEdit::property(std::u16string_view name) const
{
    return name == u"text" ? text() : String();
}
