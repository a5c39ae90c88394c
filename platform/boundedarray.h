// An array indexed from Low to High, as the program's board is numbered from 1.
#pragma once

#include <array>
#include <cassert>

template <typename T, int Low, int High> class BoundedArray
{
    static_assert(Low <= High);

public:
    T& operator[](int index)
    {
        assert(index >= Low && index <= High);
        return items_[static_cast<std::size_t>(index - Low)];
    }
    const T& operator[](int index) const
    {
        assert(index >= Low && index <= High);
        return items_[static_cast<std::size_t>(index - Low)];
    }

private:
    std::array<T, High - Low + 1> items_{};
};
