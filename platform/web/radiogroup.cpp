// SPDX-License-Identifier: MIT
#include "radiogroup.h"

// Keeps the item count and the chosen index beside the page's radios; a user's choice changes the
// index only when handle passes it to setItemIndex.
TRadioGroup::TRadioGroup(TForm* form, const String& name) : TControl(form, name, "radiogroup") {}

void TRadioGroup::setItems(const std::vector<String>& items)
{
    val texts = val::array();
    for (const String& item : items) {
        texts.call<void>("push", toJs(item));
    }
    call("setItems", texts);
    count_ = static_cast<int>(items.size());
    // The old index may lie past the new count, so new items start unchosen.
    index_ = -1;
}

void TRadioGroup::setItemIndex(int index)
{
    // With three items, 0 to 2 are kept; 3 or -1 is stored as -1, no choice.
    index_ = index >= 0 && index < count_ ? index : -1;
    call("setItemIndex", index);
}

void TRadioGroup::handle(EventKind kind, double value)
{
    if (kind == EventKind::select) {
        setItemIndex(static_cast<int>(value));
    }
}
