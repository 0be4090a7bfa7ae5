/*
 * Turns a window's rectangle and a list of screen rectangles into a place and a zoom.
 * PlacedOnScreens leaves a window alone when one screen holds it; otherwise ScreenOf picks the
 * screen, LargestZoomOn limits the zoom and KeptOnScreen shifts the resized window. Apart from
 * DesktopScreens, which asks Qt, the results depend on the arguments alone.
 */
#include "ScreenFit.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>
#include <limits>

namespace {
QPoint ClampedInto(QPoint At, QRect Screen) {
    return QPoint(std::clamp(At.x(), Screen.left(), Screen.right()),
                  std::clamp(At.y(), Screen.top(), Screen.bottom()));
}

qint64 SquaredDistance(QPoint From, QPoint To) {
    // Widened before multiplying: a distance of 50000 squares to 2.5 billion, more than an int
    // holds.
    const qint64 Across = To.x() - From.x();
    const qint64 Down = To.y() - From.y();
    return Across * Across + Down * Down;
}

// How far apart two rectangles are, squared: 0 when they touch or overlap.
qint64 SquaredGap(QRect A, QRect B) {
    // QRect's right edge is inclusive, hence the - 1: with A over 0 to 99, a B starting at 100
    // touches it (gap 0) and one starting at 110 is 10 away.
    const qint64 Across = std::max({0, B.left() - A.right() - 1, A.left() - B.right() - 1});
    const qint64 Down = std::max({0, B.top() - A.bottom() - 1, A.top() - B.bottom() - 1});
    return Across * Across + Down * Down;
}

qint64 Area(QRect Rect) {
    return Rect.isEmpty() ? 0 : qint64(Rect.width()) * Rect.height();
}

bool WhollyOnAScreen(QRect Window, const QList<QRect> &Screens) {
    return std::any_of(Screens.cbegin(), Screens.cend(),
                       [&](QRect Screen) { return Screen.contains(Window); });
}
} // namespace

QPoint KeptOnScreen(QRect Window, QRect Screen) {
    // On a screen from 0 to 1279, a window 200 wide at 1200 moves to 1280 - 200 = 1080. The outer
    // max comes last so that a window wider than the screen ends at the left edge, not beyond it.
    const int Left =
        std::max(Screen.left(), std::min(Window.left(), Screen.right() + 1 - Window.width()));
    const int Top =
        std::max(Screen.top(), std::min(Window.top(), Screen.bottom() + 1 - Window.height()));
    return QPoint(Left, Top);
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
    QRect Found;
    qint64 MostShown = 0;
    for (QRect Screen : Screens) {
        const qint64 Shown = Area(Screen & Window);
        // Strictly more, so of two screens showing equal parts the earlier in the list wins.
        if (Shown > MostShown) {
            MostShown = Shown;
            Found = Screen;
        }
    }
    if (MostShown > 0)
        return Found;
    qint64 Nearest = std::numeric_limits<qint64>::max();
    for (QRect Screen : Screens) {
        const qint64 Gap = SquaredGap(Window, Screen);
        if (Gap < Nearest) {
            Nearest = Gap;
            Found = Screen;
        }
    }
    return Found;
}

int LargestZoomOn(QSize LayoutSize, QRect Screen, int MaxZoom) {
    if (LayoutSize.isEmpty() || Screen.isEmpty())
        return 1;
    // Whole zooms, the tighter direction deciding: a 300x250 layout on 1280x800 gives min(4, 3) =
    // 3. MaxZoom must be at least 1, as std::clamp needs ordered bounds.
    const int Fits =
        std::min(Screen.width() / LayoutSize.width(), Screen.height() / LayoutSize.height());
    return std::clamp(Fits, 1, MaxZoom);
}

TPanelPlace PlacedOnScreen(TPanelPlace Panel, QSize LayoutSize, QRect Screen, int MaxZoom) {
    TPanelPlace Placed = Panel;
    Placed.Zoom = std::min(Panel.Zoom, LargestZoomOn(LayoutSize, Screen, MaxZoom));
    // Resized before it is moved, as KeptOnScreen works from the size at the new zoom.
    Placed.Bounds.setSize(LayoutSize * Placed.Zoom);
    Placed.Bounds.moveTopLeft(KeptOnScreen(Placed.Bounds, Screen));
    return Placed;
}

TPanelPlace PlacedOnScreens(TPanelPlace Panel, QSize LayoutSize, const QList<QRect> &Screens,
                            int MaxZoom) {
    if (Screens.isEmpty() || WhollyOnAScreen(Panel.Bounds, Screens))
        return Panel;
    return PlacedOnScreen(Panel, LayoutSize, ScreenOf(Panel.Bounds, Screens), MaxZoom);
}

QList<QRect> DesktopScreens() {
    QList<QRect> Screens;
    for (const QScreen *Screen : QGuiApplication::screens()) {
        if (Screen == QGuiApplication::primaryScreen())
            Screens.prepend(Screen->geometry());
        else
            Screens.append(Screen->geometry());
    }
    return Screens;
}
