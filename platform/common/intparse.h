// SPDX-License-Identifier: MIT
// The integer conversions on UTF-16 text, without any toolkit: both layers' IntToStr and
// StrToInt are these, so that the counter answers alike on the desktop and in the browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Accepts optional leading blanks, an optional sign, then decimal digits or hexadecimal
// digits after "$", "x", "X", "0x" or "0X", with nothing after them. Decimal values must
// fit in 32 bits; hexadecimal ones may have at most eight significant digits and are taken
// as a 32-bit pattern. Anything else gives no value.
std::optional<std::int32_t> parseInteger(std::u16string_view text);

// The decimal text of value, with a minus sign when negative.
std::u16string formatInteger(std::int32_t value);
