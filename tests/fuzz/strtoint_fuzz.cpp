// SPDX-License-Identifier: MIT
// Fuzz target for StrToInt: on every input, the conversion must agree with an
// independent model of the accepted forms, value for value, and must raise the
// conversion error, naming the text, exactly where the model rejects it.
#include "sysutils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

// The accepted forms as one regular expression, evaluated with 64-bit arithmetic.
std::optional<std::int32_t> model(const std::string& text)
{
    static const std::regex form(R"(^ *([+-]?)(?:(?:\$|0[xX]|[xX])([0-9A-Fa-f]+)|([0-9]+))$)");
    std::smatch match;
    if (!std::regex_match(text, match, form)) {
        return std::nullopt;
    }
    const bool negative = match[1] == "-";
    const bool hexadecimal = match[2].matched;
    std::string digits = hexadecimal ? match[2].str() : match[3].str();
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > (hexadecimal ? 8u : 10u)) {
        return std::nullopt;
    }
    const std::int64_t magnitude =
        digits.empty() ? 0 : std::stoll(digits, nullptr, hexadecimal ? 16 : 10);
    if (hexadecimal) {
        // The digits are a 32-bit pattern; the sign negates that signed value, modulo 2^32.
        const std::int64_t pattern = magnitude >= 0x80000000 ? magnitude - 0x100000000 : magnitude;
        std::int64_t value = negative ? -pattern : pattern;
        if (value > INT32_MAX) {
            value -= 0x100000000;
        }
        return static_cast<std::int32_t>(value);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void mismatch(const QString& text, const char* what)
{
    std::fprintf(stderr, "StrToInt and the model disagree on \"%s\": %s\n",
                 text.toUtf8().constData(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::int32_t> expected = model(text.toUtf8().toStdString());
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected) {
            mismatch(text, "accepted, but the model rejects it");
        }
        if (value != *expected) {
            mismatch(text, "another value");
        }
    } catch (const EConvertError& error) {
        if (expected) {
            mismatch(text, "rejected, but the model accepts it");
        }
        if (QString::fromStdU16String(error.Message()) !=
            u'\'' + text + QStringLiteral("' ist kein gültiger Integerwert")) {
            mismatch(text, "the message does not carry the text");
        }
    }
    return 0;
}
