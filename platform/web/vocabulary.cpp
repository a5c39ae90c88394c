// SPDX-License-Identifier: MIT
#include "vocabulary.h"

#include "utf8.h"

// Decodes UTF-8 into the UTF-16 text; the cast changes the pointer's type, not the bytes.
String::String(const char8_t* text) : text_(fromUtf8(reinterpret_cast<const char*>(text))) {}
