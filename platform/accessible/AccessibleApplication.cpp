/*
 * Gathers the window list afresh on each query, so a count and an index agree only while no window
 * appears or goes between the calls.
 */
#include "AccessibleApplication.h"

#include "platform/controls/Form.h"

#include <QtWidgets/QApplication>

QList<QAccessibleInterface *> TAccessibleApplication::PresentedWindows() const {
    QList<QAccessibleInterface *> Presented;
    for (int Index = 0; Index < QAccessibleApplication::childCount(); ++Index) {
        QAccessibleInterface *Window = QAccessibleApplication::child(Index);
        const auto *Form = Window ? qobject_cast<const TForm *>(Window->object()) : nullptr;
        if (Window && !(Form && Form->TransparentColor()))
            Presented << Window;
    }
    for (QWidget *Window : QApplication::topLevelWidgets()) {
        const auto *Form = qobject_cast<const TForm *>(Window);
        if (!Form || !Form->TransparentColor())
            continue;
        // These panels follow the application's own windows in the list; one that already has a
        // window handle is skipped, as Qt's list covers it and it would appear twice.
        for (TControl *Panel : Form->PanelWindows())
            if (!Panel->windowHandle())
                if (QAccessibleInterface *Unshown = QAccessible::queryAccessibleInterface(Panel))
                    Presented << Unshown;
    }
    return Presented;
}

int TAccessibleApplication::childCount() const {
    return int(PresentedWindows().size());
}

QAccessibleInterface *TAccessibleApplication::child(int Index) const {
    // An index out of range, negative included, gives nullptr.
    return PresentedWindows().value(Index);
}

int TAccessibleApplication::indexOfChild(const QAccessibleInterface *Child) const {
    // Compares interface pointers, giving -1 for one not listed.
    return int(PresentedWindows().indexOf(const_cast<QAccessibleInterface *>(Child)));
}
