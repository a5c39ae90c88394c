// SPDX-License-Identifier: MIT
// A push button; Enter presses it while it has the focus, as Space does.
#pragma once

#include "handlers.h"
#include "theme.h"

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TButton(QWidget* parent = nullptr) : QPushButton(parent) { setAutoDefault(true); }

    // Calls the handler when the button is clicked, by mouse or keyboard.
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        connectHandler(this, &QPushButton::clicked, form, handler);
    }

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
