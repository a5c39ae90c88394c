// SPDX-License-Identifier: MIT
// Qt's strings to and from the standard library's UTF-16 text, which platform/common
// works on.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

inline std::u16string_view stdText(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList toQStringList(const std::vector<std::u16string>& texts)
{
    QStringList list;
    for (const std::u16string& text : texts) {
        list << toQString(text);
    }
    return list;
}
