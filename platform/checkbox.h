// SPDX-License-Identifier: MIT
// A check box; the layout puts its text to the left with a right-to-left direction.
#pragma once

#include "events.h"
#include "fontheight.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    using QCheckBox::QCheckBox;

    // Calls the handler whenever the box is ticked or unticked, by the user or the program.
    template <class Form> void OnClick(Form* form, TNotifyEvent<Form> handler)
    {
        connectHandler(this, &QCheckBox::toggled, form, handler);
    }

    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
