#include "AccessibleControl.h"

#include "platform/controls/Control.h"
#include "platform/controls/Shape.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <utility>

TAccessibleControl::TAccessibleControl(QWidget *Widget, QAccessible::Role Role)
    : QAccessibleWidget(Widget, Role) {}

TControl *TAccessibleControl::Control() const {
    return qobject_cast<TControl *>(widget());
}

bool TAccessibleControl::HasClick() const {
    const TControl *Shown = Control();
    return Shown && Shown->OnClick;
}

QString TAccessibleControl::GivenName() const {
    const TControl *Named = Control();
    return Named ? Named->AccessibleName() : widget()->accessibleName();
}

bool TAccessibleControl::Pressable() const {
    return HasClick() && widget()->isVisible() && widget()->isEnabled();
}

QAccessible::Role TAccessibleControl::role() const {
    if (!widget()->isWindow())
        return QAccessibleWidget::role();
    return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
}

// A window with a taskbar entry is known by its title, as the taskbar shows it;
// what the window is (its accessible name) then describes it. A tool window
// has no entry: its own name is the one to read.
bool TAccessibleControl::NamedByTitle() const {
    const QWidget *Window = widget();
    return Window->isWindow() && !Window->windowTitle().isEmpty() &&
           (Window->windowType() != Qt::Tool || GivenName().isEmpty());
}

QString TAccessibleControl::text(QAccessible::Text Kind) const {
    if (NamedByTitle()) {
        if (Kind == QAccessible::Name)
            return widget()->windowTitle();
        if (Kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return GivenName();
    }
    if (Kind == QAccessible::Name && !GivenName().isEmpty())
        return GivenName();
    return QAccessibleWidget::text(Kind);
}

// The application lists every top-level window as its child; a window owned by
// another (the about window, once transient) must name the same parent.
QAccessibleInterface *TAccessibleControl::parent() const {
    if (widget()->isWindow())
        return QAccessible::queryAccessibleInterface(qApp);
    return QAccessibleWidget::parent();
}

QWidgetList TAccessibleControl::PresentedChildren() const {
    QWidgetList Presented;
    for (QObject *Child : widget()->children()) {
        auto *Widget = qobject_cast<QWidget *>(Child);
        // A shape only draws (a grip bar, a frame): what it does belongs to its
        // panel, and a screen reader would only stop on it.
        if (Widget && !Widget->isWindow() && !qobject_cast<TShape *>(Widget))
            Presented.append(Widget);
    }
    // Read as the eye reads them: row by row from the top, left to right;
    // the order the layout made them in is not one a user can see.
    std::stable_sort(Presented.begin(), Presented.end(), [](const QWidget *A, const QWidget *B) {
        return std::pair(A->y(), A->x()) < std::pair(B->y(), B->x());
    });
    return Presented;
}

int TAccessibleControl::childCount() const {
    return int(PresentedChildren().size());
}

QAccessibleInterface *TAccessibleControl::child(int Index) const {
    const QWidgetList Presented = PresentedChildren();
    if (Index < 0 || Index >= Presented.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(Presented.at(Index));
}

int TAccessibleControl::indexOfChild(const QAccessibleInterface *Child) const {
    if (!Child)
        return -1;
    return int(PresentedChildren().indexOf(qobject_cast<QWidget *>(Child->object())));
}

QStringList TAccessibleControl::actionNames() const {
    if (!Pressable())
        return {};
    return {pressAction()};
}

void TAccessibleControl::doAction(const QString &ActionName) {
    if (ActionName == pressAction() && Pressable())
        Control()->Press();
}

QStringList TAccessibleControl::keyBindingsForAction(const QString &) const {
    return {};
}
