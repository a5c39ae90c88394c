// SPDX-License-Identifier: MIT
// Errors and the conversions between integers and their texts.
#pragma once

#include "vocabulary.h"

#include <cstdint>
#include <exception>
#include <string>

// The base of the errors that the layer raises; Message is what the error display shows.
class Exception : public std::exception
{
public:
    explicit Exception(String message);
    const String& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    String message_;
    std::string utf8_;
};

// A text that is not an integer.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

String IntToStr(std::int32_t value);

// The forms of parseInteger (intparse.h); anything else raises EConvertError.
std::int32_t StrToInt(const String& text);
