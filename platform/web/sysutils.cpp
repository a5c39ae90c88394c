// SPDX-License-Identifier: MIT
#include "sysutils.h"

#include "intparse.h"

#include <optional>

namespace {

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t code = text[i];
        // A high surrogate followed by a low one makes a single code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The second unit is then skipped.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form, so it becomes the replacement
            // character.
            code = 0xFFFD;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // For example, U+00FC gives the bytes C3 BC.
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

} // namespace

// utf8_ is converted from message_, since the parameter has been moved from by then; message_ must
// stay declared first. The converted text is kept so that the pointer from what() stays valid as
// long as the error lives.
Exception::Exception(String message) : message_(std::move(message)), utf8_(toUtf8(message_.view()))
{}

String IntToStr(std::int32_t value)
{
    return String(formatInteger(value));
}

std::int32_t StrToInt(const String& text)
{
    const std::optional<std::int32_t> value = parseInteger(text.view());
    if (!value) {
        throw EConvertError(String(u8"'") + text + String(u8"' ist kein gültiger Integerwert"));
    }
    return *value;
}
