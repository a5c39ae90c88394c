// SPDX-License-Identifier: MIT
#include "dom.h"

// Looks the page's global object up at each call and converts texts as UTF-16.
val page()
{
    return val::global("achtdamen");
}

val toJs(const String& text)
{
    return val(text.utf16());
}

String fromJs(const val& text)
{
    return String(text.as<std::u16string>());
}
