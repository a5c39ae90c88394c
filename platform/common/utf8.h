// SPDX-License-Identifier: MIT
// Conversions between UTF-8 and UTF-16, for a layer whose text is UTF-16 but whose C++
// literals and std::exception::what() are UTF-8.
#pragma once

#include <string>
#include <string_view>

// A malformed byte, and a sequence cut short or encoding a surrogate, an overlong form or
// a code beyond U+10FFFF, each become one U+FFFD.
std::u16string fromUtf8(std::string_view bytes);

// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
