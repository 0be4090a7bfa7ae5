// Makes the program, the layer's panels, pictures, labels and windows readable by
// assistive technology (screen readers, switch access). Qt asks for these
// interfaces as widgets are shown and hidden, whether or not any assistive
// technology listens; each is one small object per control, in place of the
// generic one Qt would otherwise make.
#include "AccessibleApplication.h"
#include "AccessibleControl.h"
#include "AccessibleImage.h"
#include "AccessibleLabel.h"
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace {
// Qt asks once for each class of the object's chain, most derived first, and
// keeps the first interface it is given.
QAccessibleInterface *ControlInterface(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("QApplication") && Object == qApp)
        return new TAccessibleApplication;
    if (ClassName == QLatin1String("TImage"))
        return new TAccessibleImage(static_cast<TImage *>(Object));
    if (ClassName == QLatin1String("TLabel"))
        return new TAccessibleLabel(static_cast<TLabel *>(Object));
    if (ClassName == QLatin1String("TPanel"))
        return new TAccessibleControl(static_cast<TPanel *>(Object), QAccessible::Grouping);
    if (ClassName == QLatin1String("TForm"))
        return new TAccessibleControl(static_cast<TForm *>(Object), QAccessible::Window);
    // A panel's grip bar is answered for by its own class: for a class no
    // factory answers for, Qt looks for an accessibility plugin of that
    // name, and its first look sets up a plugin loader, at the first showing.
    if (ClassName == QLatin1String("TShape") || ClassName == QLatin1String("TControl"))
        return new TAccessibleControl(static_cast<TControl *>(Object), QAccessible::Client);
    return nullptr;
}

// Run as the application object is made, before any window exists.
void InstallAccessibleControls() {
    QAccessible::installFactory(ControlInterface);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallAccessibleControls)
