// SPDX-License-Identifier: MIT
// The label: a <label> of its focus control.
#pragma once

#include "form.h"

class TLabel : public TControl
{
public:
    TLabel(TForm* form, const String& name);
    void setText(const String& text);
    void setFocusControl(TControl* control);
    void setWordWrap(bool wrap);
};
