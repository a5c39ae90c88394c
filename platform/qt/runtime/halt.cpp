// SPDX-License-Identifier: MIT
#include "halt.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::vector<void (*)()>& exitProcedures()
{
    static std::vector<void (*)()> procedures;
    return procedures;
}

HaltHandler haltHandler = nullptr;

} // namespace

void AddExitProc(void (*procedure)())
{
    exitProcedures().push_back(procedure);
}

void SetHaltHandler(HaltHandler handler)
{
    haltHandler = handler;
}

void Halt(int exitCode)
{
    if (haltHandler != nullptr) {
        haltHandler(exitCode);
        std::abort(); // a handler that returns breaks Halt's promise
    }
    auto& procedures = exitProcedures();
    while (!procedures.empty()) {
        void (*procedure)() = procedures.back();
        procedures.pop_back();
        procedure();
    }
    std::exit(exitCode);
}

void Sleep(std::uint32_t milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::duration length = std::chrono::milliseconds(milliseconds);
    const QCoreApplication* application = QCoreApplication::instance();
    if (!QAccessible::isActive() || application == nullptr ||
        application->thread() != QThread::currentThread()) {
        std::this_thread::sleep_for(length);
        return;
    }
    // A screen reader's questions reach the GUI thread as posted meta-calls, as do the
    // answers to its own; nothing else is handled, neither input nor painting.
    constexpr Clock::duration slice = std::chrono::milliseconds(1);
    const Clock::time_point end = Clock::now() + length;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        std::this_thread::sleep_for(std::min(end - now, slice));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}
