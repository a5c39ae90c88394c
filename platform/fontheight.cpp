// SPDX-License-Identifier: MIT
#include "fontheight.h"

#include <QWidget>
#include <cstdlib>

void setFontHeight(QWidget* control, int height)
{
    QFont font = control->font();
    // Both -11 and 11 set 11 pixels.
    font.setPixelSize(std::abs(height));
    control->setFont(font);
}

int fontHeight(const QWidget* control)
{
    // A font sized in points has pixel size -1, giving 1.
    return -control->font().pixelSize();
}
