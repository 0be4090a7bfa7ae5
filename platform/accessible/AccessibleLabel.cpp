/*
 * Works out role, link state and name on each query, so binding or clearing the click handler
 * shows at the next one.
 */
#include "AccessibleLabel.h"

#include "platform/controls/Label.h"

TAccessibleLabel::TAccessibleLabel(TLabel *Label)
    : TAccessibleControl(Label, QAccessible::StaticText) {}

QAccessible::Role TAccessibleLabel::role() const {
    return HasClick() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State TAccessibleLabel::state() const {
    QAccessible::State State = TAccessibleControl::state();
    State.linked = HasClick();
    return State;
}

QString TAccessibleLabel::text(QAccessible::Text Kind) const {
    // A given name wins; otherwise lines "A" and "B" read as "A", newline, "B".
    if (Kind == QAccessible::Name && GivenName().isEmpty())
        return static_cast<const TLabel *>(widget())->Lines().join(QLatin1Char('\n'));
    return TAccessibleControl::text(Kind);
}
