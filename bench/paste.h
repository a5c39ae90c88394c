// SPDX-License-Identifier: MIT
// Long texts from the user: a paste into the list against a stock list of the same size
// and font, typing in the list after a long paste, and the error box for a huge non-number in the
// counter against a short one.
#pragma once

void benchPaste(int runs);
void benchTyping();
void benchErrorBox(int runs);
