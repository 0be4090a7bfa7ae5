#pragma once
#include <QtWidgets/QAccessibleWidget>

class TControl;

// A control or window of ours as assistive technology reads it. A window sits
// directly under the application, whoever owns it, and is named by its title
// when it has a taskbar entry.
// Drawn decoration (shapes) is left out of the children, and the rest are read
// in rows from the top, left to right. A control that reacts to a tap offers a
// press action doing what the tap does, so switch access needs neither the
// pointer nor the keyboard focus.
class TAccessibleControl : public QAccessibleWidget {
public:
    TAccessibleControl(QWidget *Widget, QAccessible::Role Role);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text Kind) const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int Index) const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &ActionName) override;
    QStringList keyBindingsForAction(const QString &ActionName) const override;

protected:
    // The control behind the interface; nullptr for a window.
    TControl *Control() const;
    // Whether a tap would do something now: a handler is bound and the control
    // is shown and enabled.
    bool Pressable() const;
    // Whether a handler is bound to the control's click, shown or not.
    bool HasClick() const;
    // The name the program gave the control (its AccessibleName); empty when
    // its kind and content name it.
    QString GivenName() const;

private:
    bool NamedByTitle() const;
    QWidgetList PresentedChildren() const;
};
