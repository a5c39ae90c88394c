// SPDX-License-Identifier: MIT
// The track bar: a range above its tick marks; a move reaches the program when it handles
// messages.
#pragma once

#include "form.h"

// A range with its tick marks drawn beneath it, as the desktop's slider has them.
class TTrackBar : public TControl
{
public:
    TTrackBar(TForm* form, const String& name);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);
    void setPageStep(int step);
    void setSingleStep(int step);
    void setTickInterval(int interval);
    // The value as assistive technology says it, "%1" standing for the number.
    void setValueText(const String& text);
    // The value as the last handled message left it.
    int value() const { return value_; }
    void handle(EventKind kind, double value) override;

private:
    int minimum_ = 0;
    int maximum_ = 10;
    int value_ = 0;
    int tickInterval_ = 0;
    int pageStep_ = 0;
    int singleStep_ = 0;
    // VALUE within the limits; a maximum below the minimum counts as the minimum.
    int clamped(int value) const;
    void updateLimits();
};
