#pragma once
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

// Changes one attribute of a widget's own font; its children inherit the change.
template <class TChange> void ChangeFont(QWidget &Widget, TChange &&Change) {
    QFont Font = Widget.font();
    Change(Font);
    Widget.setFont(Font);
}
