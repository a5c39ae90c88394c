// SPDX-License-Identifier: MIT
// The application object in the browser. The program's thread is one with the page's:
// while it waits for input, pauses or handles messages it is suspended (ASYNCIFY) and the
// page runs on, keeping every input as an event in one queue. Run handles them as they
// come; ProcessMessages yields to the page, at most once every few milliseconds, then
// handles all of them, in the order the user made them.
#pragma once

#include "events.h"
#include "vocabulary.h"

#include <deque>
#include <memory>
#include <vector>

class TForm;
class EventTarget;

class TApplication
{
public:
    void Initialize(int& argc, char** argv);

    // Creates a form; the first one created becomes the main form.
    template <class Form> void CreateForm(Form*& reference)
    {
        reference = new Form();
        addForm(reference);
    }

    // Shows the main form and handles events until the program ends; then the page says
    // so, with the exit code.
    void Run();

    // Handles all pending messages. If the main form was closed meanwhile, the program
    // ends here.
    void ProcessMessages();

    // Marks the application as ending.
    void Terminate();

    String Title() const;

    // For the layer: a modal loop's wait, which handles only the events of its own target
    // and keeps the others, in order, for after it.
    void waitForEvents(const EventTarget* modal);
    TForm* MainForm() const { return mainForm_; }

private:
    struct Event
    {
        int target;
        EventKind kind;
        double value;
    };

    void addForm(TForm* form);
    void takeQueued();
    void dispatch(const EventTarget* modal);

    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::deque<Event> events_;
    bool terminated_ = false;
    double lastYield_ = 0; // emscripten_get_now() at the end of the last yield
};

extern TApplication* const Application;
