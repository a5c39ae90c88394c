// SPDX-License-Identifier: MIT
#include "utf8.h"

#include <cstdint>

// Decodes one sequence a turn: the lead byte gives the length, the first bits and the smallest
// code that needs this length, and each following byte adds six bits. A turn consumes at least one
// byte, so the loop ends on any input. toUtf8 goes the other way, joining surrogate pairs before
// it writes bytes.
std::u16string fromUtf8(std::string_view bytes)
{
    std::u16string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        // Stays so for a byte that cannot lead a sequence: 0x80 to 0xBF and 0xF8 to 0xFF.
        std::uint32_t code = 0xFFFD;
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
            minimum = 0x10000;
        }
        if (length > 1) {
            // Checked before the loop below, which would otherwise read past the end of bytes.
            if (i + length > bytes.size()) {
                length = 1;
                code = 0xFFFD;
            } else {
                for (std::size_t k = 1; k < length; ++k) {
                    const auto next = static_cast<unsigned char>(bytes[i + k]);
                    if ((next & 0xC0) != 0x80) {
                        // Only the lead is consumed, so the byte that broke the sequence is read
                        // again by itself: C3 41 gives U+FFFD and "A".
                        length = 1;
                        code = 0xFFFD;
                        break;
                    }
                    // E2 82 AC: 0x2 becomes 0x82, then 0x20AC, the euro sign.
                    code = code << 6 | (next & 0x3Fu);
                }
                if (length > 1 &&
                    (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
                    // length is kept, so the whole sequence is replaced at once: C0 80 decodes to
                    // 0, below its minimum 0x80, and gives one U+FFFD.
                    code = 0xFFFD;
                }
            }
        } else if (lead >= 0x80) {
            code = 0xFFFD;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the pair
            // D83D DE00.
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return text;
}

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            // Skips the low surrogate just used; the loop's own step passes the high one.
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // Also reached by a high surrogate at the end of text or without a low one behind it;
            // written below as three bytes.
            code = 0xFFFD;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // U+00FC gives C3 BC: the upper bits 3 go into the lead, the lower six, 0x3C, into the
            // second byte.
            bytes.push_back(static_cast<char>(0xC0 | code >> 6));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | code >> 12));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | code >> 18));
            bytes.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}
