#pragma once
#include <QtCore/QHashFunctions>

class QInputDevice;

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
