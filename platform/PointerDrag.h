#pragma once
#include "Pointer.h"

#include <functional>

class QWidget;

// A drag of a control (a panel's window) by one pointer, from where that
// pointer was pressed until it is released: the control follows the pointer
// from where it was grabbed. Nothing blocks: other pointers tap and drag
// meanwhile. The pointer's place is taken as it is on the primary screen, so
// the grabbed point never leaves the screen.
//
// A second finger that grabs a control already dragged makes a pinch: the
// control stays where it is, and at each clear change of the two fingers'
// distance Pinched is told one step (+1 spread, -1 pinched) and the point
// between the fingers. When one finger lifts, the other drags on from there.
using TPinched = std::function<void(int Steps, QPoint Between)>;
void StartDrag(QWidget *Control, TPointer Pointer, QPoint Pressed, TPinched Pinched = {});
void FollowDrag(TPointer Pointer, QPoint At);
// Released: the control stays where the pointer leaves it.
void EndDrag(TPointer Pointer, QPoint At);
// Cancelled by the system: the control stays where it is.
void CancelDrag(TPointer Pointer);
