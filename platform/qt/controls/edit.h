// SPDX-License-Identifier: MIT
// A one-line edit box that takes a text of any length a user types or pastes.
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
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
