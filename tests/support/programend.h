// SPDX-License-Identifier: MIT
// The program asking to end (Halt), seen from a test as an event it can assert on, while
// the test process goes on. Outside endOf, Halt ends the test process as it ends the
// program, and the test runner fails it for ending before its closing totals line.
#pragma once

#include <functional>
#include <optional>

// Runs the action; answers Halt's exit code if the action asked the program to end,
// nothing if it returned. The action must reach Halt through the program's own code
// only (call a handler directly, not through a Qt signal), since Halt unwinds to here.
std::optional<int> endOf(const std::function<void()>& action);
