// SPDX-License-Identifier: MIT
#include "sysutils.h"

#include "intparse.h"

#include <optional>

// Errors keep their text as a QString and as UTF-8, so that what() can return a pointer valid
// while the object lives; utf8_ is made from message_, which must be declared first.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

QString IntToStr(std::int32_t value)
{
    return QString::fromStdU16String(formatInteger(value));
}

std::int32_t StrToInt(const QString& text)
{
    const std::optional<std::int32_t> value = parseInteger(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    // Tests for presence, not value: a parsed 0 is a valid result.
    if (!value) {
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    }
    return *value;
}
