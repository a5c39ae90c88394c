// SPDX-License-Identifier: MIT
// Watches the screen's top-level windows (the root window's children: a program's own
// windows without a window manager, the frames around them with one) until it is ended,
// and prints a line each time one of them shows at a place or size: when it is
// mapped, and when it is moved or resized while mapped. Each line holds the milliseconds
// since the start, the window's id and its outer rectangle ("X,Y WIDTHxHEIGHT"). It
// prints "watching" first, once it receives the events; from the X server's own events,
// it misses nothing however briefly a window stands somewhere.
#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Shown
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool mapped = false;
};

// A window may be gone before its attributes are asked for: the call then fails, as the
// callers expect, instead of Xlib's default handler ending the watch. Any other error
// still ends it.
int ignoreGoneWindow(Display* /*display*/, XErrorEvent* error)
{
    if (error->error_code != BadWindow) {
        std::fprintf(stderr, "mapwatch: X error %d\n", error->error_code);
        std::exit(1);
    }
    return 0;
}

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "mapwatch: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreGoneWindow);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    std::map<Window, Shown> windows;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display, children[i], &a) != 0) {
                windows[children[i]] = {a.x, a.y, a.width + 2 * a.border_width,
                                        a.height + 2 * a.border_width, a.map_state != IsUnmapped};
            }
        }
        XFree(children);
    }
    std::printf("watching\n");
    std::fflush(stdout);

    using namespace std::chrono;
    const auto start = steady_clock::now();
    const auto print = [&](Window window, const Shown& shown) {
        std::printf("%lld 0x%lx %d,%d %dx%d\n",
                    static_cast<long long>(
                        duration_cast<milliseconds>(steady_clock::now() - start).count()),
                    window, shown.x, shown.y, shown.width, shown.height);
        std::fflush(stdout);
    };
    // Until the test ends it.
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case CreateNotify: {
            const XCreateWindowEvent& e = event.xcreatewindow;
            windows[e.window] = {e.x, e.y, e.width + 2 * e.border_width,
                                 e.height + 2 * e.border_width, false};
            break;
        }
        case ConfigureNotify: {
            const XConfigureEvent& e = event.xconfigure;
            if (auto it = windows.find(e.window); it != windows.end()) {
                Shown& shown = it->second;
                const Shown now{e.x, e.y, e.width + 2 * e.border_width,
                                e.height + 2 * e.border_width, shown.mapped};
                const bool moved = now.x != shown.x || now.y != shown.y ||
                                   now.width != shown.width || now.height != shown.height;
                shown = now;
                if (shown.mapped && moved) {
                    print(e.window, shown);
                }
            }
            break;
        }
        case MapNotify:
            if (auto it = windows.find(event.xmap.window); it != windows.end()) {
                it->second.mapped = true;
                print(it->first, it->second);
            }
            break;
        case UnmapNotify:
            if (auto it = windows.find(event.xunmap.window); it != windows.end()) {
                it->second.mapped = false;
            }
            break;
        case ReparentNotify: {
            const XReparentEvent& e = event.xreparent;
            if (e.parent == root) {
                windows[e.window] = {e.x, e.y, 0, 0, false};
                XWindowAttributes a;
                if (XGetWindowAttributes(display, e.window, &a) != 0) {
                    windows[e.window] = {a.x, a.y, a.width + 2 * a.border_width,
                                         a.height + 2 * a.border_width, a.map_state != IsUnmapped};
                }
            } else {
                windows.erase(e.window);
            }
            break;
        }
        case DestroyNotify:
            windows.erase(event.xdestroywindow.window);
            break;
        default:
            break;
        }
    }
}
