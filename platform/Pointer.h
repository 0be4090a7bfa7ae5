#pragma once
#include <QtCore/QHashFunctions>
#include <QtCore/QPoint>

#include <cstdint>

class QInputDevice;
class QWidget;

// One pointer: the mouse, a pen, or one finger on a touch screen. Each is
// followed on its own from press to release, so several fingers can tap and
// drag at once.
struct TPointer {
    const QInputDevice *Device = nullptr;
    // The touch point's id; 0 for a mouse or a pen.
    int Id = 0;

    friend bool operator==(const TPointer &, const TPointer &) = default;
};

inline size_t qHash(const TPointer &Pointer, size_t Seed = 0) {
    return qHashMulti(Seed, Pointer.Device, Pointer.Id);
}

// Whether a press of the primary button is the second press of a double
// click: on the same control as the previous press of the same device,
// within the platform's double-click time and distance of it. Qt's own
// flag is not used: for the presses it makes from pen and touch input it
// also flags presses a second apart. A touch screen's contacts count as one
// device, since each tap is a new contact (with a new id on X11, id 0 again
// on Windows). Remembers the press for the next one.
bool IsSecondPressOfDoubleClick(const QWidget *Control, const QInputDevice *Device, QPoint Screen,
                                std::uint64_t Timestamp);
