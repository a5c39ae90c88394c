// SPDX-License-Identifier: MIT
// Event handlers: how the controls' events reach the form's methods, and the display of
// an error that leaves one (Qt lets no exception cross its event loop).
#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The name of the executable at path, without folder and extension, in lower case after
// its first letter, which stays as it stands: the error display's caption.
QString titleOf(const QString& path);

// The title of the running executable.
QString ApplicationTitle();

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
