// SPDX-License-Identifier: MIT
#include "intparse.h"

namespace {

// Gives -1 for whatever is no digit in the base: 'a' is 10 in base 16, but refused in base 10.
int digitValue(char16_t u, int base)
{
    int value = -1;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

// All arithmetic is unsigned, so no text, however long, can overflow.
std::optional<std::int32_t> parseInteger(std::u16string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    // The sign comes before the prefix, so "-$10" gives -16, while "$-10" is refused at its minus
    // sign.
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Blanks, a sign or a prefix alone give no value, nor does an empty text.
    if (i == n) {
        return std::nullopt;
    }

    constexpr std::uint32_t minMagnitude = 0x80000000u; // of the most negative value
    std::uint32_t magnitude = 0;
    int significant = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        if (base == 16) {
            // Leading zeros do not count, so "$0000000001" is 1; a ninth significant digit would
            // push the first out of the 32 bits.
            if (significant > 0 || digit != 0) {
                ++significant;
            }
            if (significant > 8) {
                return std::nullopt;
            }
            magnitude = magnitude << 4 | static_cast<std::uint32_t>(digit);
        } else {
            const auto d = static_cast<std::uint32_t>(digit);
            // Tests before multiplying whether the result stays within 2^31. At 214748364 a
            // further 8 passes, as (2147483648 - 8) / 10 is 214748364; a 9 lowers the limit to
            // 214748363 and is refused.
            if (magnitude > (minMagnitude - d) / 10) {
                return std::nullopt;
            }
            magnitude = magnitude * 10 + d;
        }
    }
    // The loop lets 2147483648 through for either sign, but it fits only as a negative value.
    if (base == 10 && !negative && magnitude == minMagnitude) {
        return std::nullopt;
    }
    // The pattern "$FFFFFFFF" becomes -1, and "-$FFFFFFFF" becomes 1.
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

std::u16string formatInteger(std::int32_t value)
{
    // The magnitude in unsigned arithmetic, which holds that of the most negative value too.
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    char16_t digits[11];
    std::size_t count = 0;
    // Runs at least once, so that zero gives "0". The digits come out lowest first and are read
    // backwards below.
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::u16string text;
    text.reserve(count + 1);
    if (value < 0) {
        text.push_back(u'-');
    }
    while (count > 0) {
        text.push_back(digits[--count]);
    }
    return text;
}
