#include "system.h"

#include <chrono>
#include <cstdlib>
#include <thread>

void Halt(int exitCode)
{
    std::exit(exitCode);
}

void Sleep(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
