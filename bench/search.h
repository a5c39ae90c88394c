// SPDX-License-Identifier: MIT
// The search in the window: watching it at pause 0 against the naive cost of one
// placement with stock widgets, its growth over many runs, the search without display
// against the bare search, and the pause against the one requested.
#pragma once

void benchWatching(int runs);
void benchGrowth(int runs);
void benchWithoutDisplay(int runs);
void benchPause();
