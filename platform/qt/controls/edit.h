// SPDX-License-Identifier: MIT
// A one-line edit box that takes a text of any length a user types or pastes. A text the
// program sets shows from its start where it does not fit: a number's sign and leading
// digits rather than its last ones.
#pragma once

#include "theme.h"

#include <QLineEdit>
#include <limits>

class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        // Qt's default cuts a text at 32,767 characters, silently.
        setMaxLength(std::numeric_limits<int>::max());
    }
    void setText(const QString& text)
    {
        QLineEdit::setText(text);
        setCursorPosition(0);
    }
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
