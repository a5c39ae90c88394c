// SPDX-License-Identifier: MIT
#include "application.h"

#include "dom.h"
#include "form.h"
#include "halt.h"
#include "targets.h"

#include <emscripten.h>

namespace {

// Milliseconds between two yields to the page while the program works: no longer than
// the browser's shortest repeated timer.
constexpr double yieldInterval = 4;

TApplication& theApplication()
{
    static auto* application = new TApplication;
    return *application;
}

// clang-format off
EM_ASYNC_JS(void, waitForInput, (), {
    await achtdamen.nextInput();
});

// A task of its own through a message channel: a timer would be clamped to 4 ms.
EM_ASYNC_JS(void, yieldToPage, (), {
    await achtdamen.yieldTask();
});
// clang-format on

} // namespace

TApplication* const Application = &theApplication();

void TApplication::Initialize(int& /*argc*/, char** /*argv*/) {}

void TApplication::addForm(TForm* form)
{
    forms_.emplace_back(form);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
        form->onClose([this] { Terminate(); });
    }
}

void TApplication::takeQueued()
{
    const val queued = page().call<val>("takeAll");
    const int count = queued["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val event = queued[i];
        events_.push_back({event[0].as<int>(), static_cast<EventKind>(event[1].as<int>()),
                           event[2].as<double>()});
    }
}

// An event for a target that is gone is dropped; one for a control behind a modal dialog
// waits for the dialog to close.
void TApplication::dispatch(const EventTarget* modal)
{
    takeQueued();
    for (auto it = events_.begin(); it != events_.end();) {
        EventTarget* target = EventTarget::find(it->target);
        if (modal != nullptr && target != modal) {
            ++it;
            continue;
        }
        const Event event = *it;
        it = events_.erase(it);
        if (target != nullptr) {
            target->handle(event.kind, event.value);
            // A handler may have handled messages itself, and so changed the queue.
            it = events_.begin();
            if (modal != nullptr) {
                return;
            }
        }
    }
}

void TApplication::waitForEvents(const EventTarget* modal)
{
    waitForInput();
    dispatch(modal);
}

void TApplication::Run()
{
    if (mainForm_ == nullptr) {
        return;
    }
    int exitCode = 0;
    try {
        mainForm_->show();
        while (!terminated_) {
            if (events_.empty()) {
                waitForInput();
            }
            dispatch(nullptr);
        }
    } catch (const ProgramEnd& end) {
        exitCode = end.exitCode;
    }
    forms_.clear();
    mainForm_ = nullptr;
    page().call<void>("showEnd", exitCode);
}

// A yield costs more than a placement at pause 0, so the page gets one only once
// yieldInterval has passed since the last; what came in meanwhile, during a pause or a
// dialog, is handled at once all the same.
void TApplication::ProcessMessages()
{
    if (emscripten_get_now() - lastYield_ >= yieldInterval) {
        yieldToPage();
        lastYield_ = emscripten_get_now();
    }
    dispatch(nullptr);
    if (terminated_) {
        Halt(0);
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
}

String TApplication::Title() const
{
    return u8"achtdamen";
}
