#pragma once

class QWidget;

class QPoint;

// Moves Control with the pointer until every mouse button is up, then returns.
// The counterpart of a window system's caption-drag loop, for a child control.
// Pressed is where the button went down, in screen coordinates: the pointer may
// have moved on by the time the loop starts.
void RunMoveLoop(QWidget *Control, QPoint Pressed);
