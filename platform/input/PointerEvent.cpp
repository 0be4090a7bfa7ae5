/*
 * Registers one event type with Qt on first use and returns it thereafter.
 */
#include "PointerEvent.h"

QEvent::Type TPointerEvent::EventType() {
    static const auto Registered = QEvent::Type(QEvent::registerEventType());
    return Registered;
}
