// SPDX-License-Identifier: MIT
#include "programend.h"

#include "halt.h"

namespace {

// Not derived from std::exception, so that no handler of the program catches it.
struct ProgramEnded
{
    int exitCode;
};

[[noreturn]] void throwEnd(int exitCode)
{
    throw ProgramEnded{exitCode};
}

} // namespace

std::optional<int> endOf(const std::function<void()>& action)
{
    SetHaltHandler(&throwEnd);
    try {
        action();
    } catch (const ProgramEnded& end) {
        SetHaltHandler(nullptr);
        return end.exitCode;
    }
    SetHaltHandler(nullptr);
    return std::nullopt;
}
