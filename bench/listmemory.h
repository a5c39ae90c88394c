// SPDX-License-Identifier: MIT
// The position list's memory: what ten displayed runs (20,560 lines) add to the resident
// memory, per line, against a stock QPlainTextEdit fed the same lines by appendPlainText.
// Each figure comes from a fresh child process of this benchmark.
#pragma once

// The child's side: "ours" or "stock"; prints the bytes per line.
int listMemoryChild(int argc, char* argv[], const char* which);

// The parent's side: runs the children and prints the table.
void benchListMemory(const char* self, int runs);
