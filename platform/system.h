// The end of the program and the pause, as the operating system offers them.
#pragma once

#include <cstdint>

// Registers a procedure that Halt runs before the program ends, the latest first.
void AddExitProc(void (*procedure)());

// Ends the program at once with the given exit code: the exit procedures run, but
// nothing on the stack is unwound and no code of the caller runs again.
[[noreturn]] void Halt(int exitCode);

// Blocks the calling thread for the given number of milliseconds.
void Sleep(std::uint32_t milliseconds);
