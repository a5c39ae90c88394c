// SPDX-License-Identifier: MIT
// Costs counted in instructions, which no load of the machine disturbs: this benchmark
// run again under valgrind's callgrind. The displayed runs' growth takes the profile
// dumped as each run begins, so that each dump after the first holds one run.
#pragma once

#include <string>
#include <vector>

// The totals of the profile's dumps, in order, the last at the exit, of the command run
// under callgrind with the given options; empty if valgrind is missing or failed.
std::vector<double> countInstructions(const std::vector<std::string>& options,
                                      const std::vector<std::string>& command);

// Prints the instructions of each run and the last against the first and the second.
void benchInstructions(const char* self, int runs);
