#pragma once
#include "Pointer.h"

class QWidget;

// A drag of a control (a panel's window) by one pointer, from where that
// pointer was pressed until it is released: the control follows the pointer
// from where it was grabbed. Nothing blocks: other pointers tap and drag
// meanwhile. The pointer's place is taken as it is on the primary screen, so
// the grabbed point never leaves the screen.
void StartDrag(QWidget *Control, TPointer Pointer, QPoint Pressed);
void FollowDrag(TPointer Pointer, QPoint At);
// Released: the control stays where the pointer leaves it.
void EndDrag(TPointer Pointer, QPoint At);
// Cancelled by the system: the control stays where it is.
void CancelDrag(TPointer Pointer);
