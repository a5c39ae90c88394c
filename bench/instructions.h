// SPDX-License-Identifier: MIT
// The displayed runs' growth counted in instructions, which no load of the machine
// disturbs: this benchmark's growth mode under valgrind's callgrind, its profile dumped
// as each run begins, so that each dump after the first holds one run.
#pragma once

// Prints the instructions of each run and the last against the first; says so when
// valgrind is not installed.
void benchInstructions(const char* self, int runs);
