// SPDX-License-Identifier: MIT
// Errors and the conversions between integers and their texts.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>

// The base of the errors that the layer raises; Message is what the error display shows.
class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not an integer.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

QString IntToStr(std::int32_t value);

// Accepts optional leading blanks, an optional sign, then decimal digits or hexadecimal
// digits after "$", "x", "X", "0x" or "0X", with nothing after them. Decimal values must
// fit in 32 bits; hexadecimal ones may have at most eight significant digits and are taken
// as a 32-bit pattern. Anything else raises EConvertError.
std::int32_t StrToInt(const QString& text);
