#pragma once
#include "Control.h"

// A plain surface in its colour with a one-pixel raised bevel on its edge;
// its children (grip bars, pictures, dice) are drawn over it.
class TPanel : public TControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget *Parent = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;
};
