// SPDX-License-Identifier: MIT
// The page as the layer reaches it: its elements, its texts, and the targets of what the
// user does. Every input the page takes becomes an event in one queue, handled in order
// by the program's thread when it handles messages (see application.h).
#pragma once

#include "events.h"
#include "vocabulary.h"

#include <emscripten/val.h>
#include <string>

using emscripten::val;

// The page's helper object (page.js).
val page();
val createElement(const char* tag);
val toJs(const String& text);
String fromJs(const val& text);

// What the user's input is sent to: a control, a dialog, the form's frame. Registered
// with the application for its lifetime; handle receives its events in their order.
class EventTarget : public TComponent
{
public:
    EventTarget();
    ~EventTarget() override;
    int targetIndex() const { return index_; }
    virtual void handle(EventKind kind, double value) = 0;

private:
    int index_;
};
