#include "WindowHints.h"

#include <QtWidgets/QWidget>

// A tool window is kept off the taskbar by the window system itself.
void KeepOffTaskbar(QWidget *) {}

void ShowWithoutTakingFocus(QWidget *Window) {
    Window->setAttribute(Qt::WA_ShowWithoutActivating);
}
