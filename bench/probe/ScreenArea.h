#pragma once
#include <cstdint>
#include <vector>

// Xlib stays out of the header: its macros (Status, None, Bool) clash with
// ordinary names.
struct _XDisplay;

// A rectangle of the X screen read straight from the root window, so whatever
// is shown there counts, whichever client drew it.
struct TArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

class TScreenArea {
public:
    // Opens DISPLAY; throws when there is none.
    explicit TScreenArea(TArea Where);
    ~TScreenArea();
    TScreenArea(const TScreenArea &) = delete;
    TScreenArea &operator=(const TScreenArea &) = delete;

    // The area's pixels as 0xRRGGBB, row by row; empty when the read failed
    // (for instance while the area is off the screen).
    std::vector<std::uint32_t> Grab();
    bool AllWhite();

private:
    _XDisplay *Connection = nullptr;
    TArea Where;
};
