// SPDX-License-Identifier: MIT
// What the user's input is sent to: a control, a dialog, the form's frame. Each is listed
// by its number for its lifetime; the page posts that number with the event's kind, and
// the application hands the event to the target listed there (see application.h).
#pragma once

#include "events.h"
#include "vocabulary.h"

class EventTarget : public TComponent
{
public:
    EventTarget();
    ~EventTarget() override;
    int targetIndex() const { return index_; }
    virtual void handle(EventKind kind, double value) = 0;

    // The target listed under a number, or nullptr once it is gone.
    static EventTarget* find(int index);

private:
    int index_;
};
