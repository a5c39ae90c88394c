/*
 * Collects procedures to run at the program's end, lets Halt run them, last added first, before it
 * exits the process, and offers a blocking sleep.
 */
#include "system.h"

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

} // namespace

void AddExitProc(void (*procedure)())
{
    exitProcedures().push_back(procedure);
}

void Halt(int exitCode)
{
    auto& procedures = exitProcedures();
    while (!procedures.empty()) {
        void (*procedure)() = procedures.back();
        // Removed before it runs, so a procedure that calls Halt itself is not run again.
        procedures.pop_back();
        procedure();
    }
    std::exit(exitCode);
}

void Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
