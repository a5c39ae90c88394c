// The end of the program and the pause, as the operating system offers them.
#pragma once

#include <cstdint>

// Ends the program at once with the given exit code; nothing on the stack is unwound.
[[noreturn]] void Halt(int exitCode);

// Blocks the calling thread for the given number of milliseconds.
void Sleep(std::uint32_t milliseconds);
