/*
 * Chooses the screen a window belongs to and fits the window on it, in place and in size. A screen
 * has a rectangle in Qt's pixels and one in the device's, with a scale between them; OnDevice and
 * FromDevice cross over by measuring from the screen's corner. IndexOf makes the choice, and
 * PlacedOnScreen then lowers the zoom before it moves the window, as the room left depends on the
 * size. Only DesktopScreenAreas asks Qt for the screens, anew at each call.
 */
#include "ScreenFit.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Screen must not be empty: std::clamp needs a lower bound no greater than the upper.
QPoint ClampedInto(QPoint At, QRect Screen) {
    return QPoint(std::clamp(At.x(), Screen.left(), Screen.right()),
                  std::clamp(At.y(), Screen.top(), Screen.bottom()));
}

qint64 SquaredDistance(QPoint From, QPoint To) {
    const qint64 Across = To.x() - From.x();
    const qint64 Down = To.y() - From.y();
    return Across * Across + Down * Down;
}

// How far apart two rectangles are, squared: 0 when they touch or overlap.
qint64 SquaredGap(QRect A, QRect B) {
    // QRect's right() is its last pixel, hence the 1: a screen ending at 1919 and one starting at
    // 1920 are 0 apart.
    const qint64 Across = std::max({0, B.left() - A.right() - 1, A.left() - B.right() - 1});
    const qint64 Down = std::max({0, B.top() - A.bottom() - 1, A.top() - B.bottom() - 1});
    return Across * Across + Down * Down;
}

qint64 Area(QRect Rect) {
    return Rect.isEmpty() ? 0 : qint64(Rect.width()) * Rect.height();
}

int ScaledLength(int Length, qreal Scale) {
    return qRound(Length * Scale);
}

// The farthest a window Length device pixels long may lie from a screen's
// edge, in Qt's pixels, and still end on the screen's Room device pixels; less
// than 0 when it is longer than the room.
int FarthestOffset(int Length, int Room, qreal Scale) {
    int Offset = int(std::floor((Room - Length) / Scale));
    // Rounding may let one more pixel in: with 701 to spare at scale 1.25 the division gives 560,
    // yet 561 scales to 701.25, rounded to 701, and still fits.
    while (ScaledLength(Offset + 1, Scale) + Length <= Room)
        ++Offset;
    while (Offset >= 0 && ScaledLength(Offset, Scale) + Length > Room)
        --Offset;
    return Offset;
}

int KeptAlong(int Start, int ScreenStart, int Length, int Room, qreal Scale) {
    // A window longer than the room gives a negative offset; raised to 0, it keeps the window's
    // start on the screen and the clamp's bounds in order.
    const int Farthest = std::max(0, FarthestOffset(Length, Room, Scale));
    return ScreenStart + std::clamp(Start - ScreenStart, 0, Farthest);
}

// Both rectangles are asked, since by rounding a window can lie inside Qt's and still pass the
// edge of the device's.
bool WhollyOn(QRect Window, const TScreenArea &Screen) {
    return Screen.Bounds.contains(Window) && Screen.Device.contains(OnDevice(Window, Screen));
}

// The screen showing the largest part of the window, or the nearest when none shows it; -1 only
// for an empty list. Both comparisons are strict, so of equal screens the first in the list wins.
int IndexOf(QRect Window, const QList<QRect> &Screens) {
    int Found = -1;
    qint64 MostShown = 0;
    for (int Index = 0; Index < Screens.size(); ++Index) {
        const qint64 Shown = Area(Screens[Index] & Window);
        if (Shown > MostShown) {
            MostShown = Shown;
            Found = Index;
        }
    }
    if (MostShown > 0)
        return Found;
    qint64 Nearest = std::numeric_limits<qint64>::max();
    for (int Index = 0; Index < Screens.size(); ++Index) {
        const qint64 Gap = SquaredGap(Window, Screens[Index]);
        if (Gap < Nearest) {
            Nearest = Gap;
            Found = Index;
        }
    }
    return Found;
}

// The result points into Screens, so the caller's list must outlive it.
const TScreenArea *AreaAt(int Index, const QList<TScreenArea> &Screens) {
    return Index < 0 ? nullptr : &Screens[Index];
}
} // namespace

// Offset and size are rounded apart: at scale 1.5 a window 11 from the screen's left and 101 wide
// starts at 17 and is 152 wide.
QRect OnDevice(QRect Window, const TScreenArea &Screen) {
    const QPoint Offset = Window.topLeft() - Screen.Bounds.topLeft();
    return QRect(Screen.Device.topLeft() + QPoint(ScaledLength(Offset.x(), Screen.Scale),
                                                  ScaledLength(Offset.y(), Screen.Scale)),
                 QSize(ScaledLength(Window.width(), Screen.Scale),
                       ScaledLength(Window.height(), Screen.Scale)));
}

// Not an exact inverse of OnDevice: at scale 1.5 a device offset of 16 becomes 11, which goes back
// to 17.
QPoint FromDevice(QPoint At, const TScreenArea &Screen) {
    const QPoint Offset = At - Screen.Device.topLeft();
    return Screen.Bounds.topLeft() +
           QPoint(qRound(Offset.x() / Screen.Scale), qRound(Offset.y() / Screen.Scale));
}

QPoint KeptOnScreen(QRect Window, const TScreenArea &Screen) {
    const QSize Shown = OnDevice(Window, Screen).size();
    return QPoint(KeptAlong(Window.left(), Screen.Bounds.left(), Shown.width(),
                            Screen.Device.width(), Screen.Scale),
                  KeptAlong(Window.top(), Screen.Bounds.top(), Shown.height(),
                            Screen.Device.height(), Screen.Scale));
}

QPoint NearestOnScreens(QPoint At, const QList<QRect> &Screens) {
    QPoint Nearest = At;
    qint64 Best = std::numeric_limits<qint64>::max();
    for (QRect Screen : Screens) {
        const QPoint Candidate = ClampedInto(At, Screen);
        const qint64 Distance = SquaredDistance(At, Candidate);
        if (Distance < Best) {
            Best = Distance;
            Nearest = Candidate;
        }
    }
    return Nearest;
}

QRect ScreenOf(QRect Window, const QList<QRect> &Screens) {
    // For the index -1, value() gives a null rectangle.
    return Screens.value(IndexOf(Window, Screens));
}

const TScreenArea *ScreenAreaOf(QRect Window, const QList<TScreenArea> &Screens) {
    QList<QRect> Bounds;
    for (const TScreenArea &Screen : Screens)
        Bounds << Screen.Bounds;
    return AreaAt(IndexOf(Window, Bounds), Screens);
}

const TScreenArea *ScreenAreaShowing(QRect DeviceWindow, const QList<TScreenArea> &Screens) {
    QList<QRect> Devices;
    for (const TScreenArea &Screen : Screens)
        Devices << Screen.Device;
    return AreaAt(IndexOf(DeviceWindow, Devices), Screens);
}

int LargestZoomOn(QSize LayoutSize, const TScreenArea &Screen, int MaxZoom) {
    if (LayoutSize.isEmpty() || Screen.Device.isEmpty())
        return 1;
    // A layout of 300 x 200 on a 1920 x 1080 device at scale 1.5 takes 1800 x 1200 at zoom 4, too
    // tall, and 1350 x 900 at zoom 3, which is returned. Zoom 1 is the answer even where it does
    // not fit.
    for (int Zoom = MaxZoom; Zoom > 1; --Zoom) {
        const QSize Shown = OnDevice(QRect(QPoint(), LayoutSize * Zoom), Screen).size();
        if (Shown.width() <= Screen.Device.width() && Shown.height() <= Screen.Device.height())
            return Zoom;
    }
    return 1;
}

TPanelPlace PlacedOnScreen(TPanelPlace Panel, QSize LayoutSize, const TScreenArea &Screen,
                           int MaxZoom) {
    TPanelPlace Placed = Panel;
    Placed.Zoom = std::min(Panel.Zoom, LargestZoomOn(LayoutSize, Screen, MaxZoom));
    Placed.Bounds.setSize(LayoutSize * Placed.Zoom);
    Placed.Bounds.moveTopLeft(KeptOnScreen(Placed.Bounds, Screen));
    return Placed;
}

TPanelPlace PlacedOnScreens(TPanelPlace Panel, QSize LayoutSize, const QList<TScreenArea> &Screens,
                            int MaxZoom) {
    const bool Wholly =
        std::any_of(Screens.cbegin(), Screens.cend(),
                    [&](const TScreenArea &Screen) { return WhollyOn(Panel.Bounds, Screen); });
    const TScreenArea *Screen = ScreenAreaOf(Panel.Bounds, Screens);
    // A panel already wholly on one of the screens keeps its place and zoom untouched, as does any
    // panel when the list is empty.
    if (Wholly || !Screen)
        return Panel;
    return PlacedOnScreen(Panel, LayoutSize, *Screen, MaxZoom);
}

QList<QRect> DesktopScreens() {
    QList<QRect> Screens;
    for (const TScreenArea &Screen : DesktopScreenAreas())
        Screens << Screen.Bounds;
    return Screens;
}

// Qt scales a screen's pixels itself only by its own factor (set by
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or the desktop's settings on X11);
// a platform that scales them (Wayland's, macOS's) places windows in Qt's
// pixels, and its device's pixels are then its concern. The device's own
// rectangle is known only to the platform: Qt's is rounded.
QList<TScreenArea> DesktopScreenAreas() {
    QList<TScreenArea> Screens;
    for (const QScreen *Screen : QGuiApplication::screens()) {
        const QPlatformScreen *Platform = Screen->handle();
        // Qt's ratio includes the platform's own; dividing that out leaves Qt's factor, so 3 over
        // a platform's 2 gives 1.5.
        const qreal Scale =
            Platform ? Screen->devicePixelRatio() / Platform->devicePixelRatio() : 1;
        const TScreenArea Area = qFuzzyCompare(Scale, 1)
                                     ? TScreenArea(Screen->geometry())
                                     : TScreenArea(Screen->geometry(), Platform->geometry(), Scale);
        // The primary screen goes first, so IndexOf prefers it among equals.
        if (Screen == QGuiApplication::primaryScreen())
            Screens.prepend(Area);
        else
            Screens.append(Area);
    }
    return Screens;
}
