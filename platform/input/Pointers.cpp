#include "Pointers.h"

#include "PointerEvent.h"
#include "PointerTarget.h"

#include <QtGui/QInputDevice>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QApplication>

namespace {
TMouseButton ToButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

TPointer PointerOf(const QMouseEvent &Event) {
    return TPointer{Event.pointingDevice(), 0};
}

int DoubleClickDistance(const QInputDevice *Device) {
    const QStyleHints *Hints = QGuiApplication::styleHints();
    if (Device && Device->type() == QInputDevice::DeviceType::TouchScreen)
        return Hints->touchDoubleTapDistance();
    return Hints->mouseDoubleClickDistance();
}
} // namespace

namespace {
QPointer<TPointers> ApplicationPointers;
} // namespace

void TPointers::Install() {
    if (!ApplicationPointers && QCoreApplication::instance())
        ApplicationPointers = new TPointers(QCoreApplication::instance());
}

TPointers *TPointers::Installed() {
    return ApplicationPointers.data();
}

TPointers::TPointers(QObject *Application) : QObject(Application) {
    Application->installEventFilter(this);
}

// Every event of the application passes here first; those of the mouse and
// touch for a control are its pointers', which tell the control what they
// mean to it.
bool TPointers::eventFilter(QObject *Watched, QEvent *Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Move:
        break;
    default:
        return false;
    }
    auto *Control = qobject_cast<TPointerTarget *>(Watched);
    if (!Control)
        return false;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        MousePressed(*Control, *static_cast<QMouseEvent *>(Event));
        break;
    case QEvent::MouseButtonDblClick:
        MouseDoubleClicked(*Control, *static_cast<QMouseEvent *>(Event));
        break;
    case QEvent::MouseButtonRelease:
        MouseReleased(*Control, *static_cast<QMouseEvent *>(Event));
        break;
    case QEvent::MouseMove:
        MouseMoved(*static_cast<QMouseEvent *>(Event));
        break;
    case QEvent::Move:
        // A window of ours was moved, by us or by the window manager.
        if (Control->isWindow())
            Drags.Moved(Control);
        return false;
    default:
        Touched(*Control, *static_cast<QTouchEvent *>(Event));
        break;
    }
    Event->accept();
    return true;
}

// What a device's pointers did is forgotten with the device (a tablet
// unplugged, a touch screen gone with its monitor).
void TPointers::WatchDevice(const QInputDevice *Device) {
    if (!Device || WatchedDevices.contains(Device))
        return;
    WatchedDevices.insert(Device);
    // Only its address is kept: the device is no longer one when it is gone.
    connect(Device, &QObject::destroyed, this, [this, Device] { DeviceGone(Device); });
}

// Its pointers let go as the device is deleted.
void TPointers::DeviceGone(const QInputDevice *Gone) {
    WatchedDevices.remove(Gone);
    LastPresses.remove(Gone);
    LastMousePressTimes.remove(Gone);
    QList<TPointer> Pointers{TPointer{Gone, 0}};
    for (const TPointer &Touch : TouchTargets.keys())
        if (Touch.Device == Gone)
            Pointers << Touch;
    for (const TPointer &Pointer : Pointers)
        LetGo(Pointer);
    if (CurrentPress && CurrentPress->Pointer.Device == Gone)
        CurrentPress.reset();
}

// The pointer lets go with no click, and a window it dragged stays where it
// is: no program code runs while a control or a device is being deleted.
void TPointers::LetGo(TPointer Pointer) {
    ClickPresses.remove(Pointer);
    TouchTargets.remove(Pointer);
    Drags.Forget(Pointer);
}

bool TPointers::IsSecondPressOfDoubleClick(const QWidget *Control, const QInputDevice *Device,
                                           QPoint Screen, std::uint64_t Timestamp) {
    TPress &Last = LastPresses[Device];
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

// Mouse, pen and touch all come here. Qt keeps sending a pressed pointer's
// moves and its release to the control it pressed (the capture program code
// expects), a touch point's as a mouse button's.
void TPointers::Pressed(TPointerTarget &Control, TPointer Pointer, TMouseButton Button,
                        TShiftState Shift, QPoint Screen, std::uint64_t Timestamp) {
    const bool Primary = Button == TMouseButton::mbLeft;
    const bool Double = Primary && Control.TakesDoubleClicks() &&
                        IsSecondPressOfDoubleClick(&Control, Pointer.Device, Screen, Timestamp);
    if (Primary && Control.TakesClicks() && !Double)
        ClickPresses.insert(Pointer, &Control);
    Shift.DoubleClick = Double;
    LastWindow = Control.window();
    WatchDevice(Pointer.Device);
    TPointerEvent Press(Button, Shift, Control.mapFromGlobal(Screen));
    CurrentPress = TCurrentPress{Pointer, Screen};
    QCoreApplication::sendEvent(&Control, &Press);
    CurrentPress.reset();
}

void TPointers::Released(TPointerTarget &Control, TPointer Pointer, bool Primary, bool LastButton,
                         QPoint Screen) {
    const bool IsClick = Primary && ClickPresses.take(Pointer) == &Control &&
                         Control.rect().contains(Control.mapFromGlobal(Screen));
    if (LastButton)
        Drags.End(Pointer, Screen);
    if (IsClick) {
        TPointerEvent Click;
        QCoreApplication::sendEvent(&Control, &Click);
    }
}

bool TPointers::DragByCurrentPress(QWidget *Window, TDragEnds Ends) {
    if (!CurrentPress)
        return false;
    // As a caption drag does, the move takes the press: its release is no click.
    ClickPresses.remove(CurrentPress->Pointer);
    Drags.Start(Window, CurrentPress->Pointer, CurrentPress->Screen, std::move(Ends));
    return true;
}

void TPointers::PressedWithoutPointer(const TPointerTarget &Control) {
    LastWindow = Control.window();
}

void TPointers::MousePressed(TPointerTarget &Control, const QMouseEvent &Event) {
    LastMousePressTimes.insert(Event.pointingDevice(), Event.timestamp());
    Pressed(Control, PointerOf(Event), ToButton(Event.button()),
            TShiftState{Event.modifiers(), Event.buttons(), false},
            Event.globalPosition().toPoint(), Event.timestamp());
}

// The second report of a double click counts only when the first is missing.
void TPointers::MouseDoubleClicked(TPointerTarget &Control, const QMouseEvent &Event) {
    if (LastMousePressTimes.value(Event.pointingDevice()) != Event.timestamp())
        MousePressed(Control, Event);
}

void TPointers::MouseMoved(const QMouseEvent &Event) {
    Drags.Follow(PointerOf(Event), Event.globalPosition().toPoint());
}

void TPointers::MouseReleased(TPointerTarget &Control, const QMouseEvent &Event) {
    Released(Control, PointerOf(Event), Event.button() == Qt::LeftButton,
             Event.buttons() == Qt::NoButton, Event.globalPosition().toPoint());
}

// Qt gives a new touch point to the control that already holds the touch
// point nearest to it, if one of the two contains the other, and to the
// window of the device's first point: a finger resting on a panel would take
// the tap on that panel's die, or on the other panel. Each point goes instead
// to the control it was pressed on, and stays with it until released.
void TPointers::Touched(TPointerTarget &Receiver, const QTouchEvent &Event) {
    if (Event.type() == QEvent::TouchCancel) {
        CancelTouches(Event.pointingDevice());
        return;
    }
    for (const QEventPoint &Point : Event.points()) {
        const TPointer Pointer{Event.pointingDevice(), Point.id()};
        const QPoint Screen = Point.globalPosition().toPoint();
        switch (Point.state()) {
        case QEventPoint::State::Pressed:
            if (TPointerTarget *Target = ControlAt(Screen, Receiver.window())) {
                TouchTargets.insert(Pointer, Target);
                Pressed(*Target, Pointer, TMouseButton::mbLeft,
                        TShiftState{Event.modifiers(), Qt::LeftButton, false}, Screen,
                        Event.timestamp());
            }
            break;
        case QEventPoint::State::Updated:
            Drags.Follow(Pointer, Screen);
            break;
        case QEventPoint::State::Released:
            if (const QPointer<TPointerTarget> Target = TouchTargets.take(Pointer))
                Released(*Target, Pointer, true, true, Screen);
            break;
        default:
            break;
        }
    }
}

// The system took the touches away (a gesture of its own, a palm): every
// finger of the device lets go where it is, with no click.
void TPointers::CancelTouches(const QInputDevice *Device) {
    for (auto Touch = TouchTargets.begin(); Touch != TouchTargets.end();) {
        if (Touch.key().Device != Device) {
            ++Touch;
            continue;
        }
        ClickPresses.remove(Touch.key());
        Drags.Cancel(Touch.key());
        Touch = TouchTargets.erase(Touch);
    }
}

void TPointers::ControlDeleted(const TPointerTarget &Control) {
    for (const TPointer &Touch : TouchTargets.keys(const_cast<TPointerTarget *>(&Control)))
        LetGo(Touch);
}

// The innermost control under a point of the screen, in whichever of the
// program's windows lies there, or none: Qt hands a touch device's points to
// the window that received the first of them, even those pressed on another
// window or outside every one.
TPointerTarget *TPointers::ControlAt(QPoint Screen, QWidget *Fallback) {
    QWidget *Window = QApplication::topLevelAt(Screen);
    if (!Window)
        Window = Fallback;
    const QPoint Inside = Window->mapFromGlobal(Screen);
    if (!Window->rect().contains(Inside))
        return nullptr;
    QWidget *Found = Window->childAt(Inside);
    while (Found && !qobject_cast<TPointerTarget *>(Found))
        Found = Found->parentWidget();
    if (auto *Control = qobject_cast<TPointerTarget *>(Found))
        return Control;
    return qobject_cast<TPointerTarget *>(Window);
}
