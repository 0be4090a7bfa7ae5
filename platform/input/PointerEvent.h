#pragma once
#include "platform/kernel/NotifyEvent.h"

#include <QtCore/QEvent>
#include <QtCore/QPoint>

// What a pointer (the mouse, a pen, a finger) did to a control, as the
// application's pointers (TPointers) send it to the control, the way Qt sends
// a widget its mouse events: a press, whose shift state says whether it is
// the second of a double click, or a click.
class TPointerEvent : public QEvent {
public:
    enum class TKind { Press, Click };

    static QEvent::Type EventType();

    // A click: the press and the release of the same pointer on the control.
    TPointerEvent() : QEvent(EventType()), EventKind(TKind::Click) {}
    // A press at Position, in the control's own pixels, as a mouse event's.
    TPointerEvent(TMouseButton Button, TShiftState Shift, QPoint Position)
        : QEvent(EventType()), EventKind(TKind::Press), PressedButton(Button), PressShift(Shift),
          PressPosition(Position) {}

    TKind Kind() const { return EventKind; }
    TMouseButton Button() const { return PressedButton; }
    TShiftState Shift() const { return PressShift; }
    QPoint Position() const { return PressPosition; }

private:
    TKind EventKind;
    TMouseButton PressedButton = TMouseButton::mbLeft;
    TShiftState PressShift;
    QPoint PressPosition;
};
