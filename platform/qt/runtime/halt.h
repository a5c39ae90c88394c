// SPDX-License-Identifier: MIT
// The end of the program (Halt, with its exit procedures) and the pause (Sleep).
#pragma once

#include <cstdint>

// Registers a procedure that Halt runs before the program ends, the latest first.
void AddExitProc(void (*procedure)());

// Ends the program at once with the given exit code: the exit procedures run, but
// nothing on the stack is unwound and no code of the caller runs again.
[[noreturn]] void Halt(int exitCode);

// Replaces what Halt does, for tests that watch the program ask to end: Halt then calls
// the handler instead, which must not return (it throws). nullptr restores the end.
using HaltHandler = void (*)(int exitCode);
void SetHaltHandler(HaltHandler handler);

// Blocks the calling thread for the given number of milliseconds. On the GUI thread,
// while a screen reader listens, its questions about the window are answered meanwhile,
// so that it can keep up with a long run of pauses; the window takes no input and shows
// nothing new during the pause.
void Sleep(std::uint32_t milliseconds);
