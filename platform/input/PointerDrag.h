#pragma once
#include "Pointer.h"
#include "platform/windows/DragEnds.h"

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <optional>

class QWidget;

// The drags of windows (a panel's) by pointers, from where a pointer was
// pressed until it is released: the window follows the pointer from where it
// was grabbed. Nothing blocks: other pointers tap and drag meanwhile. The
// pointer's place is taken as the nearest point that a screen shows, so the
// grabbed point never leaves the screens, nor enters the areas between them.
//
// A second finger that grabs a window already dragged makes a pinch: the
// window stays where it is and is told each step. When one finger lifts, the
// other drags on from there.
class TPointerDrags {
public:
    void Start(QWidget *Window, TPointer Pointer, QPoint Pressed, TDragEnds Ends);
    void Follow(TPointer Pointer, QPoint At);
    // Released: the window stays where the pointer leaves it, and is told
    // where that was (Dropped).
    void End(TPointer Pointer, QPoint At);
    // Cancelled by the system: the same, where the pointer last was.
    void Cancel(TPointer Pointer);
    // The window system reports that Window has moved.
    void Moved(QWidget *Window);
    // The pointer's drag ends with nothing told: the window stays where it is.
    void Forget(TPointer Pointer);

private:
    struct TDrag {
        QPointer<QWidget> Window;
        QPoint StartPointer;
        QPoint StartPosition;
        QPoint Now;
        TDragEnds Ends;
        // Asked again once since the pointer last moved (see Moved).
        bool AskedAgain = false;
    };
    struct TPinch {
        TPointer First;
        TPointer Second;
        qreal Distance = 0;
    };

    std::optional<TPointer> DraggerOf(const QWidget *Window) const;
    qreal Distance(const TPinch &Pinch) const;
    void FollowPinch(TPinch &Pinch);
    void RestartDrag(TPointer Pointer);
    void Drop(TPointer Pointer);

    QHash<TPointer, TDrag> Drags;
    QHash<const QWidget *, TPinch> Pinches;
};
