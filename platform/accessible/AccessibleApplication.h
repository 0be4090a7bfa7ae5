#pragma once
#include <QtGui/QAccessibleObject>

// The program as assistive technology reads it: its windows, less a
// colour-keyed form, which only lends its panels windows of their own and is
// never shown itself. A panel not yet shown, whose window is made only then,
// is there all the same, not showing.
class TAccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface *child(int Index) const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;

private:
    QList<QAccessibleInterface *> PresentedWindows() const;
};
