#pragma once
#include "NotifyEvent.h"
#include "Pointer.h"
#include "PointerDrag.h"

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <cstdint>
#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWidget;
class TControl;

// What every pointer (the mouse, a pen, each finger) is doing, kept in one
// place as Qt keeps it per device: the control each touch point was pressed
// on, the presses that make a click when released over their control, the
// press whose handlers are running, each device's last press (for double
// clicks), and the drags and pinches of windows. Controls hand it their mouse
// and touch events, and it raises their events.
//
// A click is a press and a release of the primary button (or a finger) on
// the same control. A press is the second of a double click only on the same
// control as the previous press of the same device, within the platform's
// double-click time and distance: Qt's own flag is not used, since for the
// presses it makes from pen and touch it also flags presses a second apart.
// A touch screen's contacts count as one device, each tap being a new contact.
class TPointers {
public:
    static TPointers &Instance();

    void MousePressed(TControl &Control, const QMouseEvent &Event);
    void MouseDoubleClicked(TControl &Control, const QMouseEvent &Event);
    void MouseMoved(const QMouseEvent &Event);
    void MouseReleased(TControl &Control, const QMouseEvent &Event);
    void Touched(TControl &Receiver, const QTouchEvent &Event);
    // Control is being deleted: Qt delivers nothing more of the fingers that
    // pressed it, which let go here, with no click. A window they dragged
    // stays where it is: no program code runs from a destructor.
    void ControlDeleted(const TControl &Control);
    // A window of ours was moved, by us or by the window manager.
    void WindowMoved(QWidget &Window) { Drags.Moved(&Window); }

    // Called from a press's handler: Window follows the pointer that pressed,
    // from where it was grabbed, until that pointer is released. Returns at
    // once; false outside a press's handler.
    bool DragByCurrentPress(QWidget *Window, TDragEnds Ends);
    // A press that is no pointer's (a switch, a screen reader) is the last
    // press all the same.
    void PressedWithoutPointer(const TControl &Control);
    // The window of the control pressed last, where a window it opens belongs;
    // null when none.
    QWidget *LastPressedWindow() const { return LastWindow; }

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

    void Pressed(TControl &Control, TPointer Pointer, TMouseButton Button, TShiftState Shift,
                 QPoint Screen, std::uint64_t Timestamp);
    // Primary: the primary button or a finger; LastButton: nothing of the
    // pointer is still pressed.
    void Released(TControl &Control, TPointer Pointer, bool Primary, bool LastButton,
                  QPoint Screen);
    bool IsSecondPressOfDoubleClick(const QWidget *Control, const QInputDevice *Device,
                                    QPoint Screen, std::uint64_t Timestamp);
    void CancelTouches(const QInputDevice *Device);
    static TControl *ControlAt(QPoint Screen, QWidget *Fallback);

    QHash<TPointer, QPointer<TControl>> TouchTargets;
    QHash<TPointer, QPointer<TControl>> ClickPresses;
    QHash<const QInputDevice *, TPress> LastPresses;
    // Qt reports the second press of a double click twice (a press, then a
    // double click): the time of each device's last reported press.
    QHash<const QInputDevice *, std::uint64_t> LastMousePressTimes;
    std::optional<TCurrentPress> CurrentPress;
    QPointer<QWidget> LastWindow;
    TPointerDrags Drags;
};
