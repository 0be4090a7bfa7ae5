#include "WindowHints.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

// A tool window is kept off the taskbar by the window system itself.
void KeepOffTaskbar(QWidget *) {}

void ShowWithoutTakingFocus(QWidget *Window) {
    Window->setAttribute(Qt::WA_ShowWithoutActivating);
}

// Windows leaves a window it resizes where the program asks.
void KeepPlaceThroughResize(QWidget *, QPoint) {}

// A topmost window stays above a full-screen window that is not topmost
// itself, focused or not.
void KeepAboveFocusedFullScreen(QWidget *) {}

// Left to the window system, which is not known to leave the keyboard with
// no window there.
void ReturnKeyboardOnClose(QWidget *) {}
