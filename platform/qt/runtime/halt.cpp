// SPDX-License-Identifier: MIT
#include "halt.h"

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
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
