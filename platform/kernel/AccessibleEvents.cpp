#include "AccessibleEvents.h"

#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <algorithm>

namespace {
TAccessibleEventWatcher &Watcher() {
    static TAccessibleEventWatcher Current;
    return Current;
}

// Qt sets up its bridge to screen readers, a D-Bus connection, on the first
// event it is given. Until one of our windows has been shown no screen reader
// can know any of our controls, so they are told nothing before: the bridge is
// then set up as the first window is shown, once it is on its way to the
// screen.
bool ScreenReadersMayKnowUs() {
    static bool WindowShown = false;
    if (!WindowShown) {
        const QWindowList Windows = QGuiApplication::topLevelWindows();
        WindowShown = std::any_of(Windows.cbegin(), Windows.cend(),
                                  [](const QWindow *Window) { return Window->isVisible(); });
    }
    return WindowShown;
}
} // namespace

void NotifyAccessible(QAccessibleEvent &Event) {
    if (Watcher())
        Watcher()(Event);
    if (ScreenReadersMayKnowUs())
        QAccessible::updateAccessibility(&Event);
}

void SetAccessibleEventWatcher(TAccessibleEventWatcher NewWatcher) {
    Watcher() = std::move(NewWatcher);
}
