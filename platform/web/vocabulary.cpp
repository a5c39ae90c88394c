// SPDX-License-Identifier: MIT
#include "vocabulary.h"

#include <cstdint>

// A malformed sequence becomes U+FFFD, as the page's own decoder makes it.
String::String(const char8_t* text)
{
    // The length is found by the terminating zero, so text must not be null.
    const std::u8string_view bytes(text);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint32_t>(bytes[i]);
        // A byte that can begin no sequence keeps these defaults: it alone becomes U+FFFD.
        std::size_t length = 1;
        std::uint32_t code = 0xFFFD;
        // The smallest code point that needs this many bytes; anything below it is an overlong
        // form, such as C0 80 for zero, and is refused further down.
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        }
        if (length > 1) {
            if (i + length > bytes.size()) {
                length = 1;
                code = 0xFFFD;
            } else {
                for (std::size_t k = 1; k < length; ++k) {
                    const auto next = static_cast<std::uint32_t>(bytes[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        // Only the lead byte is replaced, and the bytes after it are read afresh:
                        // C3 41 gives U+FFFD, then A.
                        length = 1;
                        code = 0xFFFD;
                        break;
                    }
                    code = code << 6 | (next & 0x3F);
                }
                if (length > 1 &&
                    (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
                    code = 0xFFFD;
                }
            }
        } else if (lead >= 0x80) {
            code = 0xFFFD;
        }
        if (code >= 0x10000) {
            // Beyond FFFF two UTF-16 units are needed: U+1F600 leaves F600, which splits into D83D
            // and DE00.
            code -= 0x10000;
            text_.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text_.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text_.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
}
