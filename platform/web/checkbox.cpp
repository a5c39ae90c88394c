// SPDX-License-Identifier: MIT
#include "checkbox.h"

// Keeps the program's checked state beside the page's box; a toggle event flips it through
// setChecked, the same path a change by the program takes.
TCheckBox::TCheckBox(TForm* form, const String& name) : TControl(form, name, "checkbox") {}

void TCheckBox::setText(const String& text)
{
    call("setText", toJs(text));
}

void TCheckBox::setChecked(bool checked)
{
    // Sent before the comparison, so the page is told even where the state stays.
    call("setChecked", checked);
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
