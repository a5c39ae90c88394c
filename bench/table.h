// SPDX-License-Identifier: MIT
// Repeated measurements, their median, and a table row with the ratio to a baseline.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline void printHeader(const char* title)
{
    std::printf("\n%s\n", title);
    std::printf("%-46s %5s %12s %12s %8s  %s\n", "figure", "runs", "median", "baseline", "ratio",
                "goal");
}

// One figure against its baseline; a baseline of 0 prints no ratio.
inline void printRow(const std::string& figure, const std::vector<double>& runs, double baseline,
                     const char* goal)
{
    const double value = median(runs);
    if (baseline > 0) {
        std::printf("%-46s %5zu %12.2f %12.2f %8.2f  %s\n", figure.c_str(), runs.size(), value,
                    baseline, value / baseline, goal);
    } else {
        std::printf("%-46s %5zu %12.2f %12s %8s  %s\n", figure.c_str(), runs.size(), value, "-",
                    "-", goal);
    }
    std::fflush(stdout);
}
