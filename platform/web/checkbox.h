// SPDX-License-Identifier: MIT
// The check box: the page's box shows a click at once; the program sees the change when it
// handles the click.
#pragma once

#include "form.h"
#include "handlers.h"

#include <vector>

class TCheckBox : public TControl
{
public:
    TCheckBox(TForm* form, const String& name);
    void setText(const String& text);
    // The desktop's words for the states: the page's box, which shows a click at once, is
    // said in its new state by the screen reader itself.
    void setSpokenStates(const std::vector<String>& /*words*/) {}
    // The state as the last handled click left it.
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    // Calls the handler whenever the box is ticked or unticked, by the user or the program.
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        onClick_.bind(this, form, handler);
    }
    void handle(EventKind kind, double value) override;

private:
    NotifyHandler onClick_;
    bool checked_ = false;
};
