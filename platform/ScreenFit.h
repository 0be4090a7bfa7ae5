#pragma once
#include <QtCore/QRect>

// Where a window of that place goes to lie wholly on Screen: as near as it can
// to where it is, unmoved when it already does; a window larger than the
// screen keeps its top-left corner on it.
QPoint KeptOnScreen(QRect Window, QRect Screen);
