// SPDX-License-Identifier: MIT
// Repeated measurements, their median, and the printed tables: a row with the ratio to a
// baseline, or a series of single values. With BENCH_MARKDOWN naming a file, each table
// is also appended to it in Markdown, for scripts/bench to put into the docs.
#pragma once

#include <string>
#include <vector>

double median(std::vector<double> values);

void printHeader(const char* title);

// One figure against its baseline; a baseline of 0 prints no ratio.
void printRow(const std::string& figure, const std::vector<double>& runs, double baseline,
              const char* goal);

// Single values in the order measured, each with the given count of decimals; in
// Markdown as a list below the table.
void printSeries(const std::string& label, const std::vector<double>& values, int decimals);
