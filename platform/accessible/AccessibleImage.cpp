#include "AccessibleImage.h"

#include "platform/controls/Image.h"

TAccessibleImage::TAccessibleImage(TImage *Image)
    : TAccessibleControl(Image, QAccessible::Graphic) {}

QAccessible::Role TAccessibleImage::role() const {
    return HasClick() ? QAccessible::Button : QAccessible::Graphic;
}

// The hint is the text a mouse user reads on the picture: the same name for
// everyone.
QString TAccessibleImage::text(QAccessible::Text Kind) const {
    if (Kind == QAccessible::Name && GivenName().isEmpty())
        return Control()->Hint();
    return TAccessibleControl::text(Kind);
}
