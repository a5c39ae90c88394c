// SPDX-License-Identifier: MIT
// The radio group: a fieldset of radios; a choice reaches the program when it handles
// messages.
#pragma once

#include "form.h"

#include <vector>

class TRadioGroup : public TControl
{
public:
    TRadioGroup(TForm* form, const String& name);
    void setItems(const std::vector<String>& items);
    // The item the program sees chosen: a radio shows the user's choice at once, and the
    // program sees it when it handles the choice.
    int ItemIndex() const { return index_; }
    void setItemIndex(int index);
    void handle(EventKind kind, double value) override;

private:
    int count_ = 0;
    int index_ = -1;
};
