/*
 * Feeds mouse, pen, touch and wheel input into Qt's window-system interface, with the caller
 * supplying the timestamps. Press, Move and Release differ only in the state they hand to Step,
 * which maps the screen point into the window and sends the event for the pointer kind; Tap and
 * Slide are built on them. Touch input also depends on earlier calls, through the fingers
 * remembered in FingersDown. The widget passed in must have a window handle of its own, as it is
 * used unchecked.
 */
#include "PointerInput.h"

#include "InjectedTouch.h"

#include <QtGui/QPointingDevice>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {
using TSync = QWindowSystemInterface::SynchronousDelivery;
using TState = QEventPoint::State;
} // namespace

// The device is created and registered once, on the first call, so all pen events come from the
// same one.
QPointingDevice *BoardPen() {
    static QPointingDevice *Device = [] {
        auto *Created = new QPointingDevice(
            QStringLiteral("board pen"), 4242, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen,
            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
        QWindowSystemInterface::registerInputDevice(Created);
        return Created;
    }();
    return Device;
}

void TPointerInput::Press(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
                          int Finger, Qt::MouseButton Button) {
    Step(Kind, TState::Pressed, Window, Screen, Time, Finger, Button);
}

void TPointerInput::Move(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
                         int Finger, Qt::MouseButton Button) {
    Step(Kind, TState::Updated, Window, Screen, Time, Finger, Button);
}

void TPointerInput::Release(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
                            int Finger, Qt::MouseButton Button) {
    Step(Kind, TState::Released, Window, Screen, Time, Finger, Button);
}

// The release comes 40 ms after the press, and Time is the caller's copy, so a following event
// should be timed later than Time + 40.
void TPointerInput::Tap(TPointerKind Kind, QWidget *Window, QPoint Screen, std::uint64_t Time,
                        int Finger, Qt::MouseButton Button) {
    Press(Kind, Window, Screen, Time, Finger, Button);
    Release(Kind, Window, Screen, Time + 40, Finger, Button);
}

// Sends moves only: the press before and the release after are the caller's. From (0, 0) to (100,
// 50) the points are (20, 10), (40, 20) and so on, the fifth being exactly To. Time is advanced in
// the caller by 16 ms a move, 80 in all, so it can go straight on from there.
void TPointerInput::Slide(TPointerKind Kind, QWidget *Window, QPoint From, QPoint To,
                          std::uint64_t &Time, int Finger) {
    for (int Part = 1; Part <= 5; ++Part)
        Move(Kind, Window, From + (To - From) * Part / 5, Time += 16, Finger);
}

void TPointerInput::CtrlWheel(QWidget *Window, QPoint Screen, std::uint64_t Time, int Notches) {
    QWindow *Handle = Window->windowHandle();
    // Wheel events have no synchronous form: delivered at once all the same.
    QWindowSystemInterface::handleWheelEvent(Handle, Time, QPointF(Handle->mapFromGlobal(Screen)),
                                             QPointF(Screen), QPoint(), QPoint(0, 120 * Notches),
                                             Qt::ControlModifier);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A touch event lists every finger on the screen, not just those that changed. With finger 1 down
// and finger 2 pressed, the event holds 1 as Stationary and 2 as Pressed.
void TPointerInput::Touch(QWidget *Window, std::uint64_t Time, const QList<TFinger> &Changes) {
    QList<QWindowSystemInterface::TouchPoint> Points;
    for (auto Other = FingersDown.begin(); Other != FingersDown.end(); ++Other) {
        if (std::any_of(Changes.cbegin(), Changes.cend(),
                        [&](const TFinger &Change) { return Change.Id == Other.key(); }))
            continue;
        Other->state = TState::Stationary;
        Points << *Other;
    }
    for (const TFinger &Change : Changes) {
        const QWindowSystemInterface::TouchPoint Point =
            Finger(Change.Id, Change.State, QPointF(Change.Screen));
        Points << Point;
        // A lifted finger is still in this event's points as Released, but must be gone from the
        // next one.
        if (Change.State == TState::Released)
            FingersDown.remove(Change.Id);
        else
            FingersDown.insert(Change.Id, Point);
    }
    QWindowSystemInterface::handleTouchEvent<TSync>(Window->windowHandle(), Time, TouchScreen(),
                                                    Points);
}

// The cancel ends all touches at once; fingers left in the list would turn up as Stationary in the
// next touch event.
void TPointerInput::CancelTouches(QWidget *Window, std::uint64_t Time) {
    FingersDown.clear();
    QWindowSystemInterface::handleTouchCancelEvent<TSync>(Window->windowHandle(), Time,
                                                          TouchScreen());
}

void TPointerInput::Step(TPointerKind Kind, TState State, QWidget *Window, QPoint Screen,
                         std::uint64_t Time, int Id, Qt::MouseButton Button) {
    QWindow *Handle = Window->windowHandle();
    const QPointF Local(Handle->mapFromGlobal(Screen));
    const bool Down = State != TState::Released;
    switch (Kind) {
    case TPointerKind::Mouse: {
        const QEvent::Type Type = State == TState::Pressed ? QEvent::MouseButtonPress
                                  : Down                   ? QEvent::MouseMove
                                                           : QEvent::MouseButtonRelease;
        // The held buttons and the button that changed are separate: a press gives Button for
        // both, a move holds it but names none as changed, and a release names it with none held.
        QWindowSystemInterface::handleMouseEvent<TSync>(
            Handle, Time, QPointingDevice::primaryPointingDevice(), Local, QPointF(Screen),
            Down ? Qt::MouseButtons(Button) : Qt::NoButton,
            Type == QEvent::MouseMove ? Qt::NoButton : Button, Type);
        break;
    }
    // Button is not used here: the pen reports the left button and a pressure of 0.8 while down,
    // and neither on release.
    case TPointerKind::Pen:
        // Tablet events have no synchronous form: delivered at once all the same.
        QWindowSystemInterface::handleTabletEvent(Handle, Time, BoardPen(), Local, QPointF(Screen),
                                                  Down ? Qt::LeftButton : Qt::NoButton,
                                                  Down ? 0.8 : 0, 0, 0, 0, 0, 0, Qt::NoModifier);
        QWindowSystemInterface::flushWindowSystemEvents();
        break;
    // Goes through Touch so that other fingers still down are part of the event.
    case TPointerKind::Touch:
        Touch(Window, Time, {{Id, State, Screen}});
        break;
    }
}
