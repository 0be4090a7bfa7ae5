#pragma once
#include "Pointer.h"
#include "PointerDrag.h"
#include "platform/kernel/NotifyEvent.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSet>

#include <cstdint>
#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWidget;
class TPointerTarget;

// What every pointer (the mouse, a pen, each finger) is doing, kept in one
// place for the application, as Qt keeps it per device: the control each
// touch point was pressed on, the presses that make a click when released
// over their control, the press whose handlers are running, each device's
// last press (for double clicks), and the drags and pinches of windows. It
// sees the application's mouse and touch events before the controls they are
// for, and sends each control what it means to it: a press or a click
// (TPointerEvent). What it knows of a device goes with the device.
//
// A click is a press and a release of the primary button (or a finger) on
// the same control. A press is the second of a double click only on the same
// control as the previous press of the same device, within the platform's
// double-click time and distance: Qt's own flag is not used, since for the
// presses it makes from pen and touch it also flags presses a second apart.
// A touch screen's contacts count as one device, each tap being a new contact.
class TPointers : public QObject {
public:
    // Makes the application's pointers, once: the first control does, and
    // they are a child of the application object, gone with it.
    static void Install();
    // The application's pointers; null before the first control and after
    // the application object.
    static TPointers *Installed();

    // Control is being deleted: Qt delivers nothing more of the fingers that
    // pressed it, which let go here, with no click. A window they dragged
    // stays where it is: no program code runs from a destructor.
    void ControlDeleted(const TPointerTarget &Control);

    // Called from a press's handler: Window follows the pointer that pressed,
    // from where it was grabbed, until that pointer is released. Returns at
    // once; false outside a press's handler.
    bool DragByCurrentPress(QWidget *Window, TDragEnds Ends);
    // A press that is no pointer's (a switch, a screen reader) is the last
    // press all the same.
    void PressedWithoutPointer(const TPointerTarget &Control);
    // The window of the control pressed last, where a window it opens belongs;
    // null when none.
    QWidget *LastPressedWindow() const { return LastWindow; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    struct TPress {
        QPointer<const QWidget> Control;
        QPoint Screen;
        std::uint64_t Timestamp = 0;
    };
    struct TCurrentPress {
        TPointer Pointer;
        QPoint Screen;
    };

    explicit TPointers(QObject *Application);

    void MousePressed(TPointerTarget &Control, const QMouseEvent &Event);
    void MouseDoubleClicked(TPointerTarget &Control, const QMouseEvent &Event);
    void MouseMoved(const QMouseEvent &Event);
    void MouseReleased(TPointerTarget &Control, const QMouseEvent &Event);
    void Touched(TPointerTarget &Receiver, const QTouchEvent &Event);
    void Pressed(TPointerTarget &Control, TPointer Pointer, TMouseButton Button, TShiftState Shift,
                 QPoint Screen, std::uint64_t Timestamp);
    // Primary: the primary button or a finger; LastButton: nothing of the
    // pointer is still pressed.
    void Released(TPointerTarget &Control, TPointer Pointer, bool Primary, bool LastButton,
                  QPoint Screen);
    bool IsSecondPressOfDoubleClick(const QWidget *Control, const QInputDevice *Device,
                                    QPoint Screen, std::uint64_t Timestamp);
    void CancelTouches(const QInputDevice *Device);
    void WatchDevice(const QInputDevice *Device);
    void DeviceGone(const QInputDevice *Gone);
    void LetGo(TPointer Pointer);
    static TPointerTarget *ControlAt(QPoint Screen, QWidget *Fallback);

    QHash<TPointer, QPointer<TPointerTarget>> TouchTargets;
    QHash<TPointer, QPointer<TPointerTarget>> ClickPresses;
    QHash<const QInputDevice *, TPress> LastPresses;
    // Qt reports the second press of a double click twice (a press, then a
    // double click): the time of each device's last reported press.
    QHash<const QInputDevice *, std::uint64_t> LastMousePressTimes;
    QSet<const QInputDevice *> WatchedDevices;
    std::optional<TCurrentPress> CurrentPress;
    QPointer<QWidget> LastWindow;
    TPointerDrags Drags;
};
