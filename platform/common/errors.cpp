// SPDX-License-Identifier: MIT
#include "errors.h"

#include "utf8.h"

// message_ is declared before utf8_ and so is initialised first; toUtf8 must read the member,
// since the parameter has been moved from.
Exception::Exception(std::u16string message) : message_(std::move(message)), utf8_(toUtf8(message_))
{}

EConvertError notAnInteger(std::u16string_view text)
{
    return EConvertError(u"'" + std::u16string(text) + u"' ist kein gültiger Integerwert");
}

std::u16string asSentence(std::u16string_view message)
{
    std::u16string text(message);
    // An empty message becomes a lone full stop, and "Halt!" becomes "Halt!.".
    if (!text.ends_with(u'.')) {
        text += u'.';
    }
    return text;
}
