// SPDX-License-Identifier: MIT
// The one-line edit box: what is typed goes into the element as the user types it.
#pragma once

#include "form.h"

class TEdit : public TControl
{
public:
    TEdit(TForm* form, const String& name);
    String text() const;
    void setText(const String& text);
    String property(std::u16string_view name) const override;
};
