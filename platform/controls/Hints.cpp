/*
 * Holds the hint flag that callers query.
 */
#include "Hints.h"

#include <QtWidgets/QToolTip>

namespace {
bool Enabled = true;
} // namespace

bool HintsEnabled() {
    return Enabled;
}

void SetHintsEnabled(bool Value) {
    Enabled = Value;
    // A tip already showing would otherwise linger.
    if (!Enabled)
        QToolTip::hideText();
}
