// SPDX-License-Identifier: MIT
#include "theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace {

// Undoes the sRGB curve of each channel and weighs the results by how bright the eye sees them,
// giving 0 for black and 1 for white. toRgb comes first because a QColor may be held in another
// colour model.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

void setFontHeight(QWidget* control, int height)
{
    QFont font = control->font();
    // The layout's heights are negative and QFont wants a positive size: -11 is set as 11, and
    // fontHeight turns it back into -11.
    font.setPixelSize(std::abs(height));
    control->setFont(font);
}

int fontHeight(const QWidget* control)
{
    // Only meaningful for a font sized in pixels; one sized in points reports -1 here, which would
    // come out as 1.
    return -control->font().pixelSize();
}

void setBiDiMode(QWidget* control, BiDiModes::TBiDiMode mode)
{
    control->setLayoutDirection(mode == BiDiModes::bdRightToLeft ? Qt::RightToLeft
                                                                 : Qt::LeftToRight);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the two colours does not matter. The 0.05 keeps the divisor above zero: black
    // and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, double least)
{
    if (contrastRatio(background, preferred) >= least) {
        return preferred;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // The better of black and white has a contrast of at least about 4.58 on any opaque colour, so
    // the default of 4.5 is met; a higher `least` may not be.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

QColor distinctFrom(const QColor& background, const QColor& preferred, const QColor& towards,
                    double least)
{
    if (contrastRatio(background, preferred) >= least) {
        return preferred;
    }
    const QColor from = background.toRgb();
    const QColor to = towards.toRgb();
    constexpr int steps = 32;
    // Starts at 1, as step 0 is the background itself. From white towards black the first
    // candidate has channels of 255 - 255 / 32, cut to 248.
    for (int i = 1; i < steps; ++i) {
        const auto mix = [i](int a, int b) { return a + (b - a) * i / steps; };
        const QColor candidate(mix(from.red(), to.red()), mix(from.green(), to.green()),
                               mix(from.blue(), to.blue()));
        if (contrastRatio(background, candidate) >= least) {
            return candidate;
        }
    }
    // The last resort, returned even where it has less contrast than `least`.
    return to;
}

void keepReadable(QWidget* window, const QColor& background)
{
    // Taken from the application and not from the window, so that a second call starts from the
    // desktop's colours and not from those set by the first.
    const QPalette system = QApplication::palette(window);
    // Only the window's colour and text are its own; the rest follows the desktop.
    QPalette own = system;
    // With the mask cleared, only the roles set below count as the window's own; the others keep
    // being inherited.
    own.setResolveMask(0);
    own.setColor(QPalette::Window, background);
    // A disabled control's text may stay faint, as the desktop draws it.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        own.setColor(group, QPalette::WindowText,
                     readableOn(background, system.color(group, QPalette::WindowText)));
    }
    window->setPalette(own);

    // A box's field and mark as on a light theme: white and black. On a dark theme the
    // field would be a dark disc on the light window.
    const auto lightFields = [](QWidget* control) {
        QPalette p = control->palette();
        // Disabled is included here, unlike for the text above, so that a disabled box does not
        // fall back to a dark field.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(group, QPalette::Base, Qt::white);
            p.setColor(group, QPalette::Text, Qt::black);
        }
        control->setPalette(p);
    };
    // Reaches boxes at any depth, but only those that exist now, so the controls have to be made
    // before this runs.
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        lightFields(box);
    }
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        lightFields(button);
    }
}
