// SPDX-License-Identifier: MIT
// What a window asks the X11 window manager and the X server about its frame and the
// work area, on a connection of its own. (The layer's other X code is the message box's
// filter of Qt's own X events, which drops keys typed before the box had the keyboard:
// messagebox.cpp.)
#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <qwindowdefs.h>
#include <vector>

struct xcb_connection_t;

// A connection of its own to the X server, on which a window asks the window manager
// about the frame and waits for the answer without taking events from Qt's connection.
class FrameLink
{
public:
    // None where Qt does not run on X11 or the server cannot be reached.
    static std::unique_ptr<FrameLink> open();

    FrameLink(const FrameLink&) = delete;
    FrameLink& operator=(const FrameLink&) = delete;
    ~FrameLink();

    // Whether a window manager runs that says it supports the hint.
    bool windowManagerSupports(const char* hint) const;
    // The frame's widths as the window manager put them on the window, in screen pixels.
    std::optional<QMargins> frameExtents(WId window) const;
    // Asks the window manager, before the window is mapped, for the frame it will put
    // around it, and waits up to half a second for the answer.
    std::optional<QMargins> requestFrameExtents(WId window) const;
    // The rectangles a window's area keeps to: the window manager's work area, the root
    // window.
    std::vector<QRect> areaEdges() const;

private:
    FrameLink() = default;

    std::uint32_t atom(const char* name) const;
    std::vector<std::uint32_t> property(std::uint32_t window, const char* name,
                                        std::uint32_t type) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
};

// Moves and sizes the X window to `rect` in the screen's pixels, on Qt's own connection
// after what Qt asked for it, and gives the pixels Qt does not paint the colour.
void setNativeGeometry(WId window, const QRect& rect, const QColor& colour);
