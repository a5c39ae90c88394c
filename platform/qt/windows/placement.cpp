// SPDX-License-Identifier: MIT
#include "placement.h"

#include <cmath>
#include <cstdlib>
#include <optional>

// Starts one above the rounded-down quotient, because a length a little over n / factor can still
// round to n, then steps down until the rounded length fits. With factor 1.5 and n = 10 it tries
// 7, which gives 11 pixels, and settles on 6, which gives 9.
int Pixels::lengthWithin(int n) const
{
    int v = static_cast<int>(std::floor(n / factor)) + 1;
    while (v > 0 && length(v) > n) {
        --v;
    }
    // A negative n, as when the frame is wider than the room for it, ends as length 0.
    return qMax(v, 0);
}

QRect screenArea(const QRect& available, const Pixels& pixels, const std::vector<QRect>& edges)
{
    const QPoint o = pixels.origin;
    int left = pixels.at(available.left(), o.x());
    int top = pixels.at(available.top(), o.y());
    // right and bottom lie one past the last pixel. They come from two separate roundings, so they
    // can miss the real edge by a little, which the snapping makes good.
    int right = left + pixels.length(available.width());
    int bottom = top + pixels.length(available.height());
    const auto snap = [&](int& edge, int candidate) {
        // With factor 1.5 an edge at 1049 moves to a candidate at 1050, while one at 1048 stays.
        // With factor 1 nothing moves.
        if (std::abs(edge - candidate) < pixels.factor) {
            edge = candidate;
        }
    };
    for (const QRect& e : edges) {
        snap(left, e.x());
        snap(top, e.y());
        snap(right, e.x() + e.width());
        snap(bottom, e.y() + e.height());
    }
    // QRect's two-point constructor takes the last pixel inside, hence the - 1.
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

QRect clientRect(const QRect& outer, const QMargins& frame, const QRect& area, const Pixels& pixels)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // The frame is in pixels and does not scale, so it is taken off after the outer size is turned
    // into pixels and before the rest is turned back into units.
    QSize size(
        pixels.lengthWithin(qMin(pixels.length(outer.width()), area.width()) - frameWidth),
        pixels.lengthWithin(qMin(pixels.length(outer.height()), area.height()) - frameHeight));
    // Along one axis: the client's coordinate whose outer rectangle lies in [lo, hi) and
    // is nearest to the designed place, shortening the client where no coordinate fits.
    const auto axis = [&pixels](int designed, int o, int before, int extra, int lo, int hi,
                                int& length) {
        // Each turn tries one length. It ends at the latest at length 0, where the designed place
        // is returned if nothing fits.
        for (;;) {
            const int outerLength = pixels.length(length) + extra;
            const int wanted = qBound(lo, pixels.at(designed, o), hi - outerLength) + before;
            // Undoes at() only roughly, since not every pixel has a coordinate, so the neighbours
            // are tried too. With factor 1.5, origin 0 and wanted 10, guess is 6, and 5 to 8 land
            // on 8, 9, 11 and 12; 9 and 11 are equally near and the strict comparison keeps the
            // first.
            const int guess = o + static_cast<int>(std::floor((wanted - o) / pixels.factor));
            std::optional<int> best;
            for (int v = guess - 1; v <= guess + 2; ++v) {
                const int start = pixels.at(v, o) - before;
                if (start >= lo && start + outerLength <= hi &&
                    (!best ||
                     std::abs(pixels.at(v, o) - wanted) < std::abs(pixels.at(*best, o) - wanted))) {
                    best = v;
                }
            }
            if (best || length <= 0) {
                return best.value_or(designed);
            }
            // With factor 1.5, an area of 0 to 11 and a frame of 1 on both sides, length 6 fills
            // all 11 pixels but would have to start at pixel 1, which no coordinate reaches.
            // Length 5 takes 10 pixels and fits at coordinate 1, pixel 2.
            --length;
        }
    };
    const int x = axis(outer.x(), pixels.origin.x(), frame.left(), frameWidth, area.left(),
                       area.left() + area.width(), size.rwidth());
    const int y = axis(outer.y(), pixels.origin.y(), frame.top(), frameHeight, area.top(),
                       area.top() + area.height(), size.rheight());
    return {QPoint(x, y), size};
}

QRect filledRect(const QRect& client, const QMargins& frame, const QRect& area,
                 const Pixels& pixels)
{
    const QPoint o = pixels.origin;
    int x = pixels.at(client.x(), o.x());
    int y = pixels.at(client.y(), o.y());
    int width = pixels.length(client.width());
    int height = pixels.length(client.height());
    // Along one axis: an outer rectangle less than one unit short of the area is widened
    // to it, one that ends less than one unit before its far edge is moved there.
    const auto fill = [&pixels](int& start, int& length, int before, int extra, int from,
                                int span) {
        const int outer = length + extra;
        // The pixels left between the outer rectangle's far edge and the area's, taken before
        // either branch changes anything.
        const int gap = from + span - (start - before + outer);
        // A client at pixel 2, 8 long, with a frame of 1 on both sides in an area of 11 is 10
        // outside; at factor 1.5 the missing pixel is under one unit, so it becomes start 1,
        // length 9. A window shorter by a unit or more keeps its length and at most slides.
        if (outer < span && span - outer < pixels.factor) {
            start = from + before;
            length = span - extra;
        } else if (gap > 0 && gap < pixels.factor) {
            start += gap;
        }
    };
    fill(x, width, frame.left(), frame.left() + frame.right(), area.x(), area.width());
    fill(y, height, frame.top(), frame.top() + frame.bottom(), area.y(), area.height());
    return {x, y, width, height};
}
