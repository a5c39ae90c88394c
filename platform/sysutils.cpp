// SPDX-License-Identifier: MIT
#include "sysutils.h"

#include <optional>

// Turns 32-bit integers into decimal text and back, and gives exceptions their message. The
// exception keeps the message both as a string and as UTF-8; the second is made from the first, so
// message_ must be initialised before utf8_. StrToInt leaves the reading to parseInteger, which
// answers with nothing for text it can't accept, and turns that answer into an EConvertError
// quoting the text.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    // A letter digit is refused in base 10, since 'a' gives 10, which is not below 10; a character
    // that is no digit stays -1.
    return value < base ? value : -1;
}

// All arithmetic is unsigned, so no text, however long, can overflow.
std::optional<std::int32_t> parseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left for empty text, blanks, or a sign or prefix alone.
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
            if (significant > 0 || digit != 0) {
                ++significant;
            }
            // Leading zeros don't count, so eight significant digits fill the 32 bits: $FFFFFFFF
            // is accepted and becomes -1.
            if (significant > 8) {
                return std::nullopt;
            }
            magnitude = magnitude << 4 | static_cast<std::uint32_t>(digit);
        } else {
            const auto d = static_cast<std::uint32_t>(digit);
            // Tests before multiplying. At 214748364 a next digit 8 passes and gives 2147483648,
            // while 9 lowers the bound to 214748363 and is refused.
            if (magnitude > (minMagnitude - d) / 10) {
                return std::nullopt;
            }
            magnitude = magnitude * 10 + d;
        }
    }
    // 2147483648 fits only with a minus sign.
    if (base == 10 && !negative && magnitude == minMagnitude) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace

std::int32_t StrToInt(const QString& text)
{
    const std::optional<std::int32_t> value = parseInteger(text);
    if (!value) {
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
    return *value;
}
