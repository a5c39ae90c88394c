// SPDX-License-Identifier: MIT
// The errors that both layers raise, and the text the error display shows.
#pragma once

#include <exception>
#include <string>
#include <string_view>

// The base of the errors that the layer raises; Message is what the error display shows.
class Exception : public std::exception
{
public:
    explicit Exception(std::u16string message);
    const std::u16string& Message() const { return message_; }
    // UTF-8; it ends at the first NUL the message holds, Message does not.
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

// A text that is not an integer.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// The error for a text that is not an integer: "'text' ist kein gültiger Integerwert".
EConvertError notAnInteger(std::u16string_view text);

// An error message as the error display shows it: with a full stop added unless it ends
// with one.
std::u16string asSentence(std::u16string_view message);
