// SPDX-License-Identifier: MIT
// The end of the program (Halt, with its exit procedures) and the pause (Sleep), in the
// browser.
#pragma once

#include <cstdint>

// Registers a procedure that Halt runs before the program ends, the latest first.
void AddExitProc(void (*procedure)());

// What Halt throws: the program's stack unwinds to the message loop, which ends the
// program with this code. No handler catches it, since it is no Exception.
struct ProgramEnd
{
    int exitCode;
};

// Ends the program with the given exit code: the exit procedures run, then nothing of
// the caller runs again.
[[noreturn]] void Halt(int exitCode);

// Pauses the program for the given number of milliseconds; the page stays idle and keeps
// what the user does meanwhile for the next handling of messages.
void Sleep(std::uint32_t milliseconds);
