/*
 * Hands each accessibility event to one replaceable watcher, if set, and then to Qt; setting an
 * empty watcher stops the watching.
 */
#include "AccessibleEvents.h"

#include <QtGui/QAccessible>

namespace {
TAccessibleEventWatcher &Watcher() {
    static TAccessibleEventWatcher Current;
    return Current;
}
} // namespace

void NotifyAccessible(QAccessibleEvent &Event) {
    if (Watcher())
        Watcher()(Event);
    QAccessible::updateAccessibility(&Event);
}

void SetAccessibleEventWatcher(TAccessibleEventWatcher NewWatcher) {
    Watcher() = std::move(NewWatcher);
}
