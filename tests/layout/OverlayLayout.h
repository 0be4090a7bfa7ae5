#pragma once
#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// The overlay's geometry as its stored layout (app/f80.ui) gives it, so that
// tests and benchmarks take every place and size from the file the program
// itself reads instead of restating them.
//
// Every name is a control's (or the form's) object name. Asking for a name the
// layout does not hold, or reading a file that is missing or not a layout,
// throws std::runtime_error saying which.
class TOverlayLayout {
public:
    // Reads the layout in the file at Path.
    explicit TOverlayLayout(const QString &Path);

    // The program's own stored layout, read once.
    static const TOverlayLayout &Stored();

    // The control's rectangle relative to its parent, as stored.
    QRect Bounds(const QString &ControlName) const;
    // The name of the control's parent; empty for the form itself.
    QString ParentOf(const QString &ControlName) const;
    // The names of the control's (or the form's) children, in stored order.
    QStringList ChildrenOf(const QString &Name) const;

private:
    struct TControl {
        std::optional<QRect> Bounds;
        QString Parent;
        QStringList Children;
    };
    const TControl &Control(const QString &Name) const;

    QString Path;
    QHash<QString, TControl> Controls;
};

namespace OverlayLayout {
// A control's rectangle in the program's own stored layout, relative to its
// parent.
inline QRect Stored(const char *ControlName) {
    return TOverlayLayout::Stored().Bounds(QString::fromLatin1(ControlName));
}
} // namespace OverlayLayout
