// SPDX-License-Identifier: MIT
// Event handlers: how the controls' events reach the form's methods, and the default
// display of an error that leaves a handler. Qt lets no exception cross its event loop,
// so every handler runs inside RunHandler, which catches what escapes and shows it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Shows an error message, with a full stop added, in a message box with the error icon,
// captioned with the application's title.
void ShowException(const QString& message);

// Runs a handler and shows any error that leaves it. A handler that is still running
// when its event comes again (from a nested message pass) ignores the new event.
void RunHandler(bool& running, const std::function<void()>& handler);

template <class Form> using TNotifyEvent = void (Form::*)(QObject* sender);

// Connects a control's signal to a form's handler; the control is the handler's sender.
template <class Control, class Signal, class Form>
void connectHandler(Control* control, Signal signal, Form* form, TNotifyEvent<Form> handler)
{
    QObject::connect(control, signal, form, [control, form, handler, running = false]() mutable {
        RunHandler(running, [&] { (form->*handler)(control); });
    });
}

// Runs a form's create handler now, on a form that has just been built.
template <class Form> void RunCreateHandler(Form* form, TNotifyEvent<Form> handler)
{
    bool running = false;
    RunHandler(running, [&] { (form->*handler)(form); });
}
