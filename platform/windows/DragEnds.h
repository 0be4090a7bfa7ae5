#pragma once
#include <QtCore/QPoint>

#include <functional>

// What a dragged window is told besides being moved: the steps of a pinch,
// and where it was dropped.
struct TDragEnds {
    // At each clear change of two fingers' distance: one step (+1 spread,
    // -1 pinched) and the point between the fingers.
    std::function<void(int Steps, QPoint Between)> Pinched;
    // Released with the pointer at that point of the screens.
    std::function<void(QPoint Pointer)> Dropped;
};
