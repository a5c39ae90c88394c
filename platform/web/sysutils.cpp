// SPDX-License-Identifier: MIT
#include "sysutils.h"

#include "intparse.h"

#include <optional>

// Wraps formatInteger and parseInteger; where parseInteger gives no value, StrToInt throws instead
// of returning a substitute.
String IntToStr(std::int32_t value)
{
    return String(formatInteger(value));
}

std::int32_t StrToInt(const String& text)
{
    const std::optional<std::int32_t> value = parseInteger(text.view());
    if (!value) {
        throw notAnInteger(text.view());
    }
    return *value;
}
