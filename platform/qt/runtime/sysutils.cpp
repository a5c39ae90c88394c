// SPDX-License-Identifier: MIT
#include "sysutils.h"

#include "intparse.h"
#include "stdtext.h"

#include <optional>

QString IntToStr(std::int32_t value)
{
    return QString::fromStdU16String(formatInteger(value));
}

std::int32_t StrToInt(const QString& text)
{
    const std::optional<std::int32_t> value = parseInteger(stdText(text));
    // This asks whether a value is present, not whether it is nonzero, so a parsed 0 is returned,
    // not thrown.
    if (!value) {
        throw notAnInteger(stdText(text));
    }
    return *value;
}
