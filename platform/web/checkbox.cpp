// SPDX-License-Identifier: MIT
#include "checkbox.h"

// The text stands before the box, as the right-to-left layout puts it on the desktop.
TCheckBox::TCheckBox(TForm* form, const String& name)
    : TControl(form, name, "label"), input_(createElement("input")), text_(createElement("span"))
{
    element().set("id", toJs(name + String(u8"-frame")));
    input_.set("type", "checkbox");
    input_.set("id", toJs(name));
    element().call<void>("append", text_, input_);
    element()["classList"].call<void>("add", val("checkbox"));
    page().call<void>("listenToggle", input_, targetIndex());
}

void TCheckBox::setText(const String& text)
{
    text_.set("textContent", toJs(text));
}

void TCheckBox::setChecked(bool checked)
{
    input_.set("checked", checked);
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    onClick_();
}

void TCheckBox::handle(EventKind kind, double /*value*/)
{
    if (kind != EventKind::toggle) {
        return;
    }
    setChecked(!isChecked());
}
