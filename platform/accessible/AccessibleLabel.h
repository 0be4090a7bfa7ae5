#pragma once
#include "AccessibleControl.h"

class TLabel;

// A text: its caption, line by line, as a label; a link when a tap on it does
// something (the maker's address).
class TAccessibleLabel : public TAccessibleControl {
public:
    explicit TAccessibleLabel(TLabel *Label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text Kind) const override;
};
