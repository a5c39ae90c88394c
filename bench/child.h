// SPDX-License-Identifier: MIT
// A measurement in a fresh child process of this benchmark: runs it with the given mode
// and argument, and answers the first line it prints and how long that line took.
#pragma once

#include <string>

struct ChildAnswer
{
    std::string line;
    double milliseconds;
};

ChildAnswer runChild(const char* self, const char* mode, const char* argument);
