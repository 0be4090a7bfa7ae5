/*
 * Reads a fixed rectangle of the root window over an X connection held for the object's lifetime.
 * Each Grab asks the server afresh, and AllWhite judges a single grab.
 */
#include "ScreenArea.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <fcntl.h>
#include <stdexcept>

namespace {
// A failed XGetImage (area partly off the screen) must not end the probe.
int IgnoreError(Display *, XErrorEvent *) {
    return 0;
}
} // namespace

TScreenArea::TScreenArea(TArea Where) : Where(Where) {
    Connection = XOpenDisplay(nullptr);
    if (Connection == nullptr)
        throw std::runtime_error("cannot open the display");
    // Xlib's default handler exits the process on a protocol error. This setting is process-wide,
    // not per connection.
    XSetErrorHandler(IgnoreError);
    // A program started by the probe must not inherit the probe's connection.
    fcntl(ConnectionNumber(Connection), F_SETFD, FD_CLOEXEC);
}

TScreenArea::~TScreenArea() {
    XCloseDisplay(Connection);
}

std::vector<std::uint32_t> TScreenArea::Grab() {
    std::vector<std::uint32_t> Pixels;
    XImage *Image = XGetImage(Connection, DefaultRootWindow(Connection), Where.Left, Where.Top,
                              unsigned(Where.Width), unsigned(Where.Height), AllPlanes, ZPixmap);
    if (Image == nullptr)
        return Pixels;
    // The mask drops any bits above the 24 of colour, so 0xFFFFFFFF compares as white.
    Pixels.reserve(std::size_t(Where.Width) * std::size_t(Where.Height));
    for (int Y = 0; Y < Where.Height; ++Y)
        for (int X = 0; X < Where.Width; ++X)
            Pixels.push_back(std::uint32_t(XGetPixel(Image, X, Y)) & 0xFFFFFFu);
    XDestroyImage(Image);
    return Pixels;
}

bool TScreenArea::AllWhite() {
    const std::vector<std::uint32_t> Pixels = Grab();
    // all_of is true for an empty range, so a failed read must be ruled out first.
    return !Pixels.empty() && std::all_of(Pixels.begin(), Pixels.end(),
                                          [](std::uint32_t P) { return P == 0xFFFFFFu; });
}
