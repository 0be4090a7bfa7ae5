#include "ScreenFit.h"

#include <algorithm>

QPoint KeptOnScreen(QRect Window, QRect Screen) {
    const int Left =
        std::max(Screen.left(), std::min(Window.left(), Screen.right() + 1 - Window.width()));
    const int Top =
        std::max(Screen.top(), std::min(Window.top(), Screen.bottom() + 1 - Window.height()));
    return QPoint(Left, Top);
}
