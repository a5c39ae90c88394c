// A check box; the layout puts its text to the left with a right-to-left direction.
#pragma once

#include "fontheight.h"

#include <QCheckBox>

class TCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    using QCheckBox::QCheckBox;
    int fontHeight() const { return ::fontHeight(this); }
    void setFontHeight(int height) { ::setFontHeight(this, height); }
};
