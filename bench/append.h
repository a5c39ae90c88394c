// SPDX-License-Identifier: MIT
// The cost of one line appended to the window's list during a displayed search, from
// appendLine to the list painted, when the list holds 1,000 lines and 100,000 lines.
#pragma once

void benchAppend();
