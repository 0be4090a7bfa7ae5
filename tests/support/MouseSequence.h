#pragma once
// Mouse events at times the test chooses: whether two presses make a double
// click depends on the time between them, which QtTest's own clock hardly
// moves.
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdint>

// A time well after every earlier sequence's, so that no two sequences join.
inline std::uint64_t FreshMouseTime() {
    static std::uint64_t Time = 1'000'000;
    return Time += 60'000;
}

inline void SendMouse(QWidget *Target, QEvent::Type Type, QPoint At, std::uint64_t Timestamp) {
    const bool Down = Type != QEvent::MouseButtonRelease;
    QMouseEvent Event(Type, At, Target->mapToGlobal(At), Qt::LeftButton,
                      Down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    Event.setTimestamp(Timestamp);
    QApplication::sendEvent(Target, &Event);
}

// Two clicks 100 ms apart at the same place, the second press also reported
// as Qt reports a double click (SecondPress false: by that report alone).
inline void SendDoubleClick(QWidget *Target, QPoint At, bool SecondPress = true) {
    const std::uint64_t Start = FreshMouseTime();
    SendMouse(Target, QEvent::MouseButtonPress, At, Start);
    SendMouse(Target, QEvent::MouseButtonRelease, At, Start + 20);
    if (SecondPress)
        SendMouse(Target, QEvent::MouseButtonPress, At, Start + 100);
    SendMouse(Target, QEvent::MouseButtonDblClick, At, Start + 100);
    SendMouse(Target, QEvent::MouseButtonRelease, At, Start + 120);
}
