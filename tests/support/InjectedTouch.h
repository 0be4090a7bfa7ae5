#pragma once
// Touch entered as a platform plugin delivers it, through Qt's window-system
// interface.
#include <QtGui/qpa/qwindowsysteminterface.h>

class QPointingDevice;

// The test's touch screen, registered with Qt on first use.
QPointingDevice *TouchScreen();

// One finger at a point of the screen, in the state given.
QWindowSystemInterface::TouchPoint Finger(int Id, QEventPoint::State State, QPointF Screen);
