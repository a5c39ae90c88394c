// SPDX-License-Identifier: MIT
// The names the program is written in, in the browser: its text (UTF-16, as the page's
// own strings are), its character, the base of everything that sends events, and what a
// form belongs to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

using Char = char16_t;

class String
{
public:
    String() = default;
    // From UTF-8 source text, as the program writes its literals; a malformed sequence
    // becomes U+FFFD (utf8.h).
    String(const char8_t* text);
    String(Char c) : text_(1, c) {}
    explicit String(std::u16string text) : text_(std::move(text)) {}

    const std::u16string& utf16() const { return text_; }
    std::u16string_view view() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool isEmpty() const { return text_.empty(); }
    bool endsWith(Char c) const { return !text_.empty() && text_.back() == c; }

    String& operator+=(const String& other)
    {
        text_ += other.text_;
        return *this;
    }
    friend String operator+(String a, const String& b) { return a += b; }
    friend bool operator==(const String& a, const String& b) = default;

private:
    std::u16string text_;
};

inline Char Chr(int code)
{
    return static_cast<Char>(code);
}

// What sends an event to a handler.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// What a form or control belongs to.
class TComponent : public TObject
{
};
