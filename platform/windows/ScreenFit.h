#pragma once
#include <QtCore/QList>
#include <QtCore/QRect>

// The rules that keep a panel's window on the desktop's screens. Screens are
// given as their rectangles on the desktop, in Qt's device-independent
// pixels; they need not start at 0, 0, and screens of different sizes leave
// areas that no screen shows.

// A screen as Qt counts it and as its device does. Qt keeps the device's
// corner and counts the size at the screen's scale, rounded: a laptop of
// 1024 pixels at 150 % is 683 of Qt's wide, half a pixel more than it shows.
struct TScreenArea {
    // A screen that Qt does not scale: its pixels are the device's.
    TScreenArea(QRect Unscaled = QRect()) : Bounds(Unscaled), Device(Unscaled) {}
    TScreenArea(QRect Bounds, QRect Device, qreal Scale)
        : Bounds(Bounds), Device(Device), Scale(Scale) {}

    // In Qt's pixels.
    QRect Bounds;
    // In the device's own.
    QRect Device;
    // The device's pixels to one of Qt's: 1.5 for a screen at 150 %.
    qreal Scale = 1;
};

// Where a window at Window (in Qt's pixels) shows on Screen, in the device's
// pixels, as Qt asks the window system for it: its corner the nearest pixel to
// its distance from the screen's corner times the scale, its size the nearest
// to its own times the scale.
QRect OnDevice(QRect Window, const TScreenArea &Screen);
// The point of Qt's pixels on Screen that shows at the device's pixel At.
QPoint FromDevice(QPoint At, const TScreenArea &Screen);

// Where a window of that place goes to lie wholly on Screen, in the device's
// pixels, rounded towards the inside: as near as it can to where it is,
// unmoved when it already does; a window larger than the screen keeps its
// top-left corner on it.
QPoint KeptOnScreen(QRect Window, const TScreenArea &Screen);

// The point of the screens nearest to At: At itself when a screen shows it.
// With no screens, At.
QPoint NearestOnScreens(QPoint At, const QList<QRect> &Screens);

// The screen a window is on: the one that shows the most of it, or when none
// shows any, the nearest. Empty with no screens.
QRect ScreenOf(QRect Window, const QList<QRect> &Screens);
// The same among screens with their devices' pixels: by Qt's pixels, or for a
// window given in the devices' pixels (DeviceWindow), by those. Null with no
// screens.
const TScreenArea *ScreenAreaOf(QRect Window, const QList<TScreenArea> &Screens);
const TScreenArea *ScreenAreaShowing(QRect DeviceWindow, const QList<TScreenArea> &Screens);

// The largest zoom, from 1 to MaxZoom, at which a panel of LayoutSize fits
// wholly on Screen, in its device's pixels; 1 when even that does not fit.
int LargestZoomOn(QSize LayoutSize, const TScreenArea &Screen, int MaxZoom);

// A panel's window: where it is and its zoom.
struct TPanelPlace {
    QRect Bounds;
    int Zoom = 1;
    friend bool operator==(const TPanelPlace &, const TPanelPlace &) = default;
};

// Where a panel goes to lie wholly on Screen: the nearest place there, at the
// largest zoom up to its own that fits.
TPanelPlace PlacedOnScreen(TPanelPlace Panel, QSize LayoutSize, const TScreenArea &Screen,
                           int MaxZoom);

// Where a panel goes after the screens changed: one that lies wholly on a
// screen, in its device's pixels too, stays as it is; any other goes wholly
// onto the screen it is on.
TPanelPlace PlacedOnScreens(TPanelPlace Panel, QSize LayoutSize, const QList<TScreenArea> &Screens,
                            int MaxZoom);

// The desktop's screens now, the primary first.
QList<QRect> DesktopScreens();
// The same with their devices' pixels.
QList<TScreenArea> DesktopScreenAreas();
