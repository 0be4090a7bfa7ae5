#pragma once
#include <QtCore/QList>
#include <QtCore/QRect>

// The rules that keep a panel's window on the desktop's screens. Screens are
// given as their rectangles on the desktop, in Qt's device-independent
// pixels; they need not start at 0, 0, and screens of different sizes leave
// areas that no screen shows.

// Where a window of that place goes to lie wholly on Screen: as near as it can
// to where it is, unmoved when it already does; a window larger than the
// screen keeps its top-left corner on it.
QPoint KeptOnScreen(QRect Window, QRect Screen);

// The point of the screens nearest to At: At itself when a screen shows it.
// With no screens, At.
QPoint NearestOnScreens(QPoint At, const QList<QRect> &Screens);

// The screen a window is on: the one that shows the most of it, or when none
// shows any, the nearest. Empty with no screens.
QRect ScreenOf(QRect Window, const QList<QRect> &Screens);

// The largest zoom, from 1 to MaxZoom, at which a panel of LayoutSize fits
// wholly on Screen; 1 when even that does not fit.
int LargestZoomOn(QSize LayoutSize, QRect Screen, int MaxZoom);

// A panel's window: where it is and its zoom.
struct TPanelPlace {
    QRect Bounds;
    int Zoom = 1;
    friend bool operator==(const TPanelPlace &, const TPanelPlace &) = default;
};

// Where a panel goes to lie wholly on Screen: the nearest place there, at the
// largest zoom up to its own that fits.
TPanelPlace PlacedOnScreen(TPanelPlace Panel, QSize LayoutSize, QRect Screen, int MaxZoom);

// Where a panel goes after the screens changed: one that lies wholly on a
// screen stays as it is; any other goes wholly onto the screen it is on.
TPanelPlace PlacedOnScreens(TPanelPlace Panel, QSize LayoutSize, const QList<QRect> &Screens,
                            int MaxZoom);

// The desktop's screens now, the primary first.
QList<QRect> DesktopScreens();
