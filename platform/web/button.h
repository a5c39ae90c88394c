// SPDX-License-Identifier: MIT
// The button: a click becomes an event that reaches it when the program handles messages.
#pragma once

#include "form.h"
#include "handlers.h"

class TButton : public TControl
{
public:
    TButton(TForm* form, const String& name);
    void setText(const String& text);
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        onClick_.bind(this, form, handler);
    }
    void handle(EventKind kind, double value) override;

private:
    NotifyHandler onClick_;
};
