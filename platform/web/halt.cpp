// SPDX-License-Identifier: MIT
#include "halt.h"
#include "dom.h"

#include <emscripten.h>
#include <vector>

namespace {

// Keeps the exit procedures in one list, created on first use, which Halt empties from the back
// before it throws ProgramEnd.
std::vector<void (*)()>& exitProcedures()
{
    static std::vector<void (*)()> procedures;
    return procedures;
}

} // namespace

void AddExitProc(void (*procedure)())
{
    exitProcedures().push_back(procedure);
}

void Halt(int exitCode)
{
    auto& procedures = exitProcedures();
    while (!procedures.empty()) {
        // Removed before it is called, so a procedure that calls Halt itself is not run again.
        void (*procedure)() = procedures.back();
        procedures.pop_back();
        procedure();
    }
    throw ProgramEnd{exitCode};
}

void Sleep(std::uint32_t milliseconds)
{
    if (milliseconds > 0) {
        page().call<void>("flushLines");
        emscripten_sleep(milliseconds);
    }
}
