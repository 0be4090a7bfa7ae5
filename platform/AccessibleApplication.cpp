/*
 * Leaves forms with TransparentColor set out of the application's accessible children; count,
 * lookup and index all read the same filtered list, rebuilt on each call, so their numbering
 * agrees.
 */
#include "AccessibleApplication.h"

#include "Form.h"

QList<QAccessibleInterface *> TAccessibleApplication::PresentedWindows() const {
    QList<QAccessibleInterface *> Presented;
    for (int Index = 0; Index < QAccessibleApplication::childCount(); ++Index) {
        QAccessibleInterface *Window = QAccessibleApplication::child(Index);
        const auto *Form = Window ? qobject_cast<const TForm *>(Window->object()) : nullptr;
        if (Window && !(Form && Form->TransparentColor()))
            Presented << Window;
    }
    return Presented;
}

int TAccessibleApplication::childCount() const {
    return int(PresentedWindows().size());
}

QAccessibleInterface *TAccessibleApplication::child(int Index) const {
    // An index out of range gives null rather than failing.
    return PresentedWindows().value(Index);
}

int TAccessibleApplication::indexOfChild(const QAccessibleInterface *Child) const {
    // Gives -1 for a window the filter left out.
    return int(PresentedWindows().indexOf(const_cast<QAccessibleInterface *>(Child)));
}
