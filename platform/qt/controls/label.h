// SPDX-License-Identifier: MIT
// A static text, aligned to its top-left corner.
#pragma once

#include "theme.h"

#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr) : QLabel(parent)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
