#include "WindowHints.h"

// A tool window is kept off the taskbar by the window system itself.
void KeepOffTaskbar(QWidget *) {}
