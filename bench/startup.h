// SPDX-License-Identifier: MIT
// Start-up: from process start to the first painted frame of the window, and the peak
// resident memory by then, for the program's window and for a bare Qt window with the
// same controls. Each measurement is a fresh child process of this benchmark.
#pragma once

// The child's side: builds the window ("ours" or "bare"), reports at its first frame.
int startupChild(int argc, char* argv[], const char* which);

// The parent's side: runs the children and prints the table for the current platform.
void benchStartup(const char* self, const char* platform, int runs);
