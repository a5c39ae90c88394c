// SPDX-License-Identifier: MIT
// How both layers run an event handler: once at a time, with an error that leaves it
// shown rather than let through the event loop.
#pragma once

#include "errors.h"
#include "utf8.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// Runs handler unless it is running already (its event came again from a nested message
// pass: the new event is ignored). An error that leaves it goes to show as a
// std::u16string_view: an Exception by its message, any other std::exception by what();
// anything else passes, as a layer's end of the program does. The handler counts as
// running no more while the error shows.
template <class Show>
void runHandler(bool& running, const std::function<void()>& handler, const Show& show)
{
    if (running) {
        return;
    }
    running = true;
    try {
        handler();
    } catch (const Exception& error) {
        running = false;
        show(std::u16string_view(error.Message()));
        return;
    } catch (const std::exception& error) {
        running = false;
        show(std::u16string_view(fromUtf8(error.what())));
        return;
    } catch (...) {
        running = false;
        throw;
    }
    running = false;
}
