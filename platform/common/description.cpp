// SPDX-License-Identifier: MIT
#include "description.h"

namespace {

// Fills a pattern in one pass from left to right: nameLength measures both names of a placeholder,
// and expandDescription copies the text around it and asks lookup for its value. Only ASCII
// letters count, so an "ä" ends a name and leaves the brace as text.
bool isNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

// The length of the name at the start of text.
std::size_t nameLength(std::u16string_view text)
{
    std::size_t length = 0;
    while (length < text.size() && isNameChar(text[length])) {
        ++length;
    }
    return length;
}

} // namespace

std::u16string expandDescription(std::u16string_view pattern, const PropertyLookup& lookup)
{
    std::u16string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find(u'{', i);
        if (open == std::u16string_view::npos) {
            break;
        }
        text.append(pattern.substr(i, open - i));
        const std::u16string_view rest = pattern.substr(open + 1);
        const std::size_t control = nameLength(rest);
        const std::size_t property = control > 0 && control < rest.size() && rest[control] == u'.'
                                         ? nameLength(rest.substr(control + 1))
                                         : 0;
        // For "{Edit1.text}" control is 5 and property 4, so close is 10, the closing brace's
        // index in rest.
        const std::size_t close = control + 1 + property;
        // The size check must come before rest[close], as the pattern may end right after the
        // name.
        if (property == 0 || close >= rest.size() || rest[close] != u'}') {
            // Not a placeholder: the brace is text.
            text += u'{';
            // Only the brace is passed, so in "{{a.b}" the second one still opens a placeholder.
            i = open + 1;
            continue;
        }
        if (const auto value =
                lookup(rest.substr(0, control), rest.substr(control + 1, property))) {
            text += *value;
        }
        // Goes on behind the closing brace in the pattern; braces inside an inserted value are not
        // expanded.
        i = open + 1 + close + 1;
    }
    if (i < pattern.size()) {
        text.append(pattern.substr(i));
    }
    return text;
}
