/*
 * Tells a double click from separate presses by comparing each press with the last one kept for
 * its device, in a table that lasts as long as the program. Pass each press once: the call itself
 * records it, so a repeat would match itself.
 */
#include "Pointer.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputDevice>
#include <QtGui/QStyleHints>
#include <QtWidgets/QWidget>

namespace {
struct TPress {
    QPointer<const QWidget> Control;
    QPoint Screen;
    std::uint64_t Timestamp = 0;
};

int DoubleClickDistance(const QInputDevice *Device) {
    const QStyleHints *Hints = QGuiApplication::styleHints();
    if (Device && Device->type() == QInputDevice::DeviceType::TouchScreen)
        return Hints->touchDoubleTapDistance();
    return Hints->mouseDoubleClickDistance();
}
} // namespace

bool IsSecondPressOfDoubleClick(const QWidget *Control, const QInputDevice *Device, QPoint Screen,
                                std::uint64_t Timestamp) {
    static QHash<const QInputDevice *, TPress> Previous;
    TPress &Last = Previous[Device];
    // The order test keeps the unsigned subtraction from wrapping. Distance is the sum of both
    // axes: 3 across and 4 down count as 7.
    const bool Double =
        Last.Control == Control && Timestamp >= Last.Timestamp &&
        Timestamp - Last.Timestamp <=
            std::uint64_t(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
        (Screen - Last.Screen).manhattanLength() <= DoubleClickDistance(Device);
    // The press after a double click starts afresh: three quick taps are a
    // double click and a single one.
    Last = Double ? TPress() : TPress{Control, Screen, Timestamp};
    return Double;
}
