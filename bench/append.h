// SPDX-License-Identifier: MIT
// The cost of one line appended to the window's list during a displayed search, from
// appendLine to the list painted, when the list holds 1,000 lines and 100,000 lines:
// in wall-clock time, and counted in instructions under valgrind's callgrind.
#pragma once

void benchAppend();
void benchAppendInstructions(const char* self);

// The child's side of the count: fills the list to the given count of lines, then
// appends the lines counted.
int appendChild(int argc, char* argv[], const char* lines);
