// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include <algorithm>

TTrackBar::TTrackBar(TForm* form, const String& name)
    : TControl(form, name, "div"), input_(createElement("input")), ticks_(createElement("div"))
{
    element().set("id", toJs(name + String(u8"-frame")));
    element()["classList"].call<void>("add", val("trackbar"));
    input_.set("type", "range");
    input_.set("id", toJs(name));
    input_.set("step", 1);
    ticks_["classList"].call<void>("add", val("ticks"));
    ticks_.call<void>("setAttribute", val("aria-hidden"), val("true"));
    element().call<void>("append", input_, ticks_);
    page().call<void>("listenRange", input_, targetIndex());
}

void TTrackBar::setMinimum(int minimum)
{
    minimum_ = minimum;
    input_.set("min", minimum);
    updateTicks();
}

void TTrackBar::setMaximum(int maximum)
{
    maximum_ = maximum;
    input_.set("max", maximum);
    updateTicks();
}

void TTrackBar::setValue(int value)
{
    value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    page().call<void>("rangeValue", input_, value_);
}

void TTrackBar::setValueText(const String& text)
{
    page().call<void>("rangeValueText", input_, toJs(text));
}

void TTrackBar::setPageStep(int step)
{
    input_.call<void>("setAttribute", val("data-page-step"), step);
}

void TTrackBar::setSingleStep(int step)
{
    input_.call<void>("setAttribute", val("data-single-step"), step);
}

void TTrackBar::setTickInterval(int interval)
{
    tickInterval_ = interval;
    updateTicks();
}

void TTrackBar::updateTicks()
{
    page().call<void>("rangeTicks", ticks_, minimum_, maximum_, tickInterval_);
}

void TTrackBar::handle(EventKind kind, double value)
{
    if (kind == EventKind::value) {
        value_ = std::clamp(static_cast<int>(value), minimum_, std::max(minimum_, maximum_));
    }
}
