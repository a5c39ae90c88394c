// SPDX-License-Identifier: MIT
// Grabs the whole screen again and again for the seconds given, and prints, each time
// what shows changes, the milliseconds since its start and the rectangle of everything
// that is not the black root ("X,Y WIDTHxHEIGHT"), or "none".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Needs 32 bits per pixel, which main checks first. The bounds start inverted (left at the width,
// right at -1), so the first lit pixel sets all four.
std::string shownRectangle(const XImage* image)
{
    int left = image->width;
    int top = image->height;
    int right = -1;
    int bottom = -1;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(image->width));
    for (int y = 0; y < image->height; ++y) {
        // Rows are bytes_per_line apart, which may exceed width * 4 through padding; copying also
        // avoids reading the char data through a pointer of another type.
        std::memcpy(row.data(),
                    image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    row.size() * sizeof(std::uint32_t));
        for (int x = 0; x < image->width; ++x) {
            // Drops the top byte, which carries no colour, so a pixel such as 0xff000000 still
            // counts as black.
            if ((row[static_cast<std::size_t>(x)] & 0xffffffU) != 0) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    if (right < 0) {
        return "none";
    }
    // Both edges are inclusive, hence the + 1: left 10 and right 19 give a width of 10.
    return std::to_string(left) + "," + std::to_string(top) + " " +
           std::to_string(right - left + 1) + "x" + std::to_string(bottom - top + 1);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screengrabs SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screengrabs: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    const auto start = std::chrono::steady_clock::now();
    // Text that is no number gives 0 from atoi, so the loop never runs and only "grabs 0" is
    // printed.
    const auto end = start + std::chrono::milliseconds(std::atoi(argv[1]) * 1000);
    // Starts empty, which shownRectangle never returns, so the first grab is always printed.
    std::string last;
    long grabs = 0;
    while (std::chrono::steady_clock::now() < end) {
        XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            continue;
        }
        if (image->bits_per_pixel != 32) {
            std::fprintf(stderr, "screengrabs: wants 32 bits per pixel\n");
            return 1;
        }
        ++grabs;
        const std::string shown = shownRectangle(image);
        // Frees the pixels too; shown is its own string and outlives them.
        XDestroyImage(image);
        if (shown != last) {
            const auto ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("%.1f %s\n", ms, shown.c_str());
            // Without the flush, a reader on a pipe would get the lines late, in blocks.
            std::fflush(stdout);
            last = shown;
        }
    }
    std::printf("grabs %ld\n", grabs);
    XCloseDisplay(display);
    return 0;
}
