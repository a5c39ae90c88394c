// SPDX-License-Identifier: MIT
// The arithmetic of placing a window to the pixel on a scaled screen: pure functions, no
// widgets and no window system.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <vector>

// Qt turns a window's coordinate v on a screen into the screen's pixels as
// origin + round((v - origin) * factor), and a length as round(length * factor).
struct Pixels
{
    qreal factor = 1;
    QPoint origin;

    int at(int v, int o) const { return o + qRound((v - o) * factor); }
    int length(int v) const { return qRound(v * factor); }
    // The longest length that is at most n pixels on the screen.
    int lengthWithin(int n) const;
};

// The screen's available area (Qt's, in whole units) in the screen's pixels, with each
// edge that lies within one unit of an edge of one of `edges` (the window manager's work
// area, the root window) put there.
QRect screenArea(const QRect& available, const Pixels& pixels, const std::vector<QRect>& edges);

// The window's own rectangle, in Qt's coordinates, such that its outer rectangle, the
// frame's widths (in screen pixels) added, stands where `outer` puts it, and where that
// does not fit the screen's area (in its pixels), is moved onto it and made smaller where
// it must, with no pixel past an edge.
QRect clientRect(const QRect& outer, const QMargins& frame, const QRect& area,
                 const Pixels& pixels);

// The window's rectangle in the screen's pixels: Qt's, which in whole scaled units may
// fall short of the area's edge by less than one, moved to the edge, or widened to it
// where it was made smaller than designed.
QRect filledRect(const QRect& client, const QMargins& frame, const QRect& area,
                 const Pixels& pixels);
