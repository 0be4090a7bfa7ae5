/*
 * Supplies Qt's accessibility layer with an interface suited to each kind of object, chosen by
 * class name through one factory function that has to be installed before it has any effect.
 */
#include "AccessibleControls.h"

#include "AccessibleApplication.h"
#include "AccessibleControl.h"
#include "AccessibleImage.h"
#include "AccessibleLabel.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"

#include <QtWidgets/QApplication>

namespace {
// Qt asks once for each class of the object's chain, most derived first, and
// keeps the first interface it is given.
QAccessibleInterface *ControlInterface(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("QApplication") && Object == qApp)
        return new TAccessibleApplication;
    // The name comes from the object's own class chain, which is what makes the unchecked cast
    // valid.
    if (ClassName == QLatin1String("TImage"))
        return new TAccessibleImage(static_cast<TImage *>(Object));
    if (ClassName == QLatin1String("TLabel"))
        return new TAccessibleLabel(static_cast<TLabel *>(Object));
    if (ClassName == QLatin1String("TPanel"))
        return new TAccessibleControl(static_cast<TPanel *>(Object), QAccessible::Grouping);
    if (ClassName == QLatin1String("TForm"))
        return new TAccessibleControl(static_cast<TForm *>(Object), QAccessible::Window);
    // Reached by controls whose more derived class names all got null.
    if (ClassName == QLatin1String("TControl"))
        return new TAccessibleControl(static_cast<TControl *>(Object), QAccessible::Client);
    // Null sends Qt on to the next base class's name.
    return nullptr;
}
} // namespace

void InstallAccessibleControls() {
    QAccessible::installFactory(ControlInterface);
}
