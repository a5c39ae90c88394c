// SPDX-License-Identifier: MIT
// 32-bit integer arithmetic that wraps around instead of overflowing.
#pragma once

#include <cstdint>

// Adds modulo 2^32; the conversion back to a signed value is modular since C++20.
constexpr std::int32_t addWrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
