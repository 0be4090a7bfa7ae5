#include "WindowHints.h"

// A tool window is kept off the taskbar by the window system itself.
void KeepOffTaskbar(QWidget *) {}

// Windows does not flag a window shown without activation.
void ShowWithoutAttention(QWidget *) {}
