// SPDX-License-Identifier: MIT
#include "trackbar.h"

#include <algorithm>

// Keeps the limits, steps and value here and mirrors them to the page's range. Each limit or step
// setter resends its whole group, while a user's move arrives through handle, which stores it
// without calling the page.
TTrackBar::TTrackBar(TForm* form, const String& name) : TControl(form, name, "trackbar") {}

void TTrackBar::setMinimum(int minimum)
{
    minimum_ = minimum;
    updateLimits();
}

void TTrackBar::setMaximum(int maximum)
{
    maximum_ = maximum;
    updateLimits();
}

void TTrackBar::setValue(int value)
{
    // Clamped to the limits of this moment: with the default maximum of 10, setValue(50) stores
    // 10, so wider limits have to be set first.
    value_ = clamped(value);
    call("rangeValue", value_);
}

void TTrackBar::setValueText(const String& text)
{
    call("rangeValueText", toJs(text));
}

void TTrackBar::setPageStep(int step)
{
    pageStep_ = step;
    call("rangeSteps", pageStep_, singleStep_);
}

void TTrackBar::setSingleStep(int step)
{
    singleStep_ = step;
    call("rangeSteps", pageStep_, singleStep_);
}

void TTrackBar::setTickInterval(int interval)
{
    tickInterval_ = interval;
    updateLimits();
}

int TTrackBar::clamped(int value) const
{
    // std::clamp requires low <= high; with minimum 5 and maximum 3 both bounds are 5.
    return std::clamp(value, minimum_, std::max(minimum_, maximum_));
}

void TTrackBar::updateLimits()
{
    call("rangeLimits", minimum_, maximum_, tickInterval_);
}

void TTrackBar::handle(EventKind kind, double value)
{
    if (kind == EventKind::value) {
        value_ = clamped(static_cast<int>(value));
    }
}
