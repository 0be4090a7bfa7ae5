#pragma once
#include <QtWidgets/QWidget>

// A widget the application's pointers (TPointers) deliver to: each control of
// the layer is one. It tells them what its presses make, as a widget's flags
// tell Qt: whether the press and release of the primary button is a click,
// and whether a second quick press is the second of a double click.
class TPointerTarget : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual bool TakesClicks() const = 0;
    virtual bool TakesDoubleClicks() const = 0;
};
