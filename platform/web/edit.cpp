// SPDX-License-Identifier: MIT
#include "edit.h"

// Keeps no copy of the text: reading and writing go to the page's element, and property answers
// only to "text".
TEdit::TEdit(TForm* form, const String& name) : TControl(form, name, "edit") {}

String TEdit::text() const
{
    return fromJs(call<val>("text"));
}

void TEdit::setText(const String& text)
{
    call("setText", toJs(text));
}

String TEdit::property(std::u16string_view name) const
{
    return name == u"text" ? text() : String();
}
