// SPDX-License-Identifier: MIT
// The look the layout fixes, whatever the desktop's theme: the controls' font heights,
// their reading direction, and the contrast of colours: colours that stay readable on
// the window's colour, and lines that stand out from the cells between them.
#pragma once

#include <QColor>

class QWidget;

// Font sizes as the stored layout gives them: the character height in pixels, negative.
void setFontHeight(QWidget* control, int height);
int fontHeight(const QWidget* control);

// The reading direction the layout fixes for a control, whatever the application's:
// right to left puts a check box's box after its caption.
struct BiDiModes
{
    enum TBiDiMode { bdLeftToRight, bdRightToLeft };
};
void setBiDiMode(QWidget* control, BiDiModes::TBiDiMode mode);

// A text keeps a contrast of at least 4.5 : 1 (relative luminance, as the web's
// accessibility guidelines measure it); check boxes and radio buttons keep light fields
// with a black mark rather than the theme's fields, which may be dark.

// The contrast of two colours, from 1 (alike) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The preferred colour where it has a contrast of at least `least` on the background,
// otherwise black or white, whichever has more.
QColor readableOn(const QColor& background, const QColor& preferred, double least = 4.5);

// The preferred colour where it has a contrast of at least `least` on the background,
// otherwise the first mix of the background with `towards` that has.
QColor distinctFrom(const QColor& background, const QColor& preferred, const QColor& towards,
                    double least);

// Gives the controls of the window, which paints its background in `background`, what
// readableOn makes of the desktop's colours: the window's text, and the light fields of
// its check boxes and radio buttons.
void keepReadable(QWidget* window, const QColor& background);
