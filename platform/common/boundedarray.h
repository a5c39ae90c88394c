// SPDX-License-Identifier: MIT
// An array indexed from Low to High, as the program's board is numbered from 1. Every
// access checks its index in every build: one out of range is a fault of the program,
// which then ends at once with a message that names the index and the bounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void indexOutOfBounds(int index, int low, int high)
{
    std::fprintf(stderr, "BoundedArray: index %d out of bounds %d..%d\n", index, low, high);
    std::abort();
}

template <typename T, int Low, int High> class BoundedArray
{
    static_assert(Low <= High);

public:
    T& operator[](int index) { return items_[offset(index)]; }
    const T& operator[](int index) const { return items_[offset(index)]; }

private:
    static std::size_t offset(int index)
    {
        if (index < Low || index > High) {
            indexOutOfBounds(index, Low, High);
        }
        return static_cast<std::size_t>(index) - static_cast<std::size_t>(Low);
    }

    std::array<T, static_cast<std::size_t>(High - Low + 1)> items_{};
};
