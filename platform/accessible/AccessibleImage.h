#pragma once
#include "AccessibleControl.h"

class TImage;

// A picture: a button named by its hint when a tap on it does something (the
// toolbar), otherwise an image named by its accessible name (a legend).
class TAccessibleImage : public TAccessibleControl {
public:
    explicit TAccessibleImage(TImage *Image);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
};
