// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include "sysutils.h"

#include <cstdint>

TRadioGroup::TRadioGroup(TForm* form, const String& name) : TControl(form, name, "fieldset")
{
    element().set("role", "radiogroup");
    element()["classList"].call<void>("add", val("radiogroup"));
}

void TRadioGroup::setItems(const std::vector<String>& items)
{
    for (const val& radio : radios_) {
        radio["parentNode"].call<void>("remove");
    }
    radios_.clear();
    index_ = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        val label = createElement("label");
        val radio = createElement("input");
        radio.set("type", "radio");
        radio.set("name", toJs(name()));
        radio.set("id", toJs(name() + IntToStr(static_cast<std::int32_t>(i))));
        val text = createElement("span");
        text.set("textContent", toJs(items[i]));
        label.call<void>("append", radio, text);
        element().call<void>("append", label);
        page().call<void>("listenSelect", radio, targetIndex(), static_cast<int>(i));
        radios_.push_back(radio);
    }
}

void TRadioGroup::setItemIndex(int index)
{
    index_ = index >= 0 && static_cast<std::size_t>(index) < radios_.size() ? index : -1;
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        radios_[i].set("checked", static_cast<int>(i) == index);
    }
}

void TRadioGroup::handle(EventKind kind, double value)
{
    if (kind == EventKind::select) {
        setItemIndex(static_cast<int>(value));
    }
}
