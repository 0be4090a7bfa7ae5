#pragma once
#include <functional>

class QAccessibleEvent;

// Tells assistive technology of a change. Qt's bridge drops the event at once
// when none listens.
void NotifyAccessible(QAccessibleEvent &Event);

// Sees every event sent through NotifyAccessible before Qt does, even when no
// assistive technology listens (tests: Qt's offscreen platform has none).
// An empty watcher stops watching.
using TAccessibleEventWatcher = std::function<void(const QAccessibleEvent &Event)>;
void SetAccessibleEventWatcher(TAccessibleEventWatcher Watcher);
