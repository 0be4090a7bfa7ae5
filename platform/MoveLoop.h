#pragma once

class QWidget;

// Moves Control with the pointer until every mouse button is up, then returns.
// The counterpart of a window system's caption-drag loop, for a child control.
void RunMoveLoop(QWidget *Control);

// Gives up the mouse capture that a press gave to a control.
void ReleaseCapture();
