// SPDX-License-Identifier: MIT
// Event handlers: how the controls' events reach the form's methods, and the default
// display of an error that leaves a handler.
#pragma once

#include "vocabulary.h"

#include <functional>

// Shows an error message, with a full stop added, in a message box with the error icon,
// captioned with the application's title.
void ShowException(const String& message);

// Runs a handler and shows any error that leaves it. A handler that is still running
// when its event comes again (from a nested message pass) ignores the new event.
void RunHandler(bool& running, const std::function<void()>& handler);

template <class Form> using TNotifyEvent = void (Form::*)(TObject* sender);

// A control's handler of one event, bound to its form; the control is its sender.
class NotifyHandler
{
public:
    template <class Form> void bind(TObject* sender, Form* form, TNotifyEvent<Form> handler)
    {
        call_ = [sender, form, handler] { (form->*handler)(sender); };
    }
    void operator()()
    {
        if (call_) {
            RunHandler(running_, call_);
        }
    }

private:
    std::function<void()> call_;
    bool running_ = false;
};

// Runs a form's create handler now, on a form that has just been built.
template <class Form> void RunCreateHandler(Form* form, TNotifyEvent<Form> handler)
{
    bool running = false;
    RunHandler(running, [&] { (form->*handler)(form); });
}
