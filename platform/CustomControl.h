#pragma once
#include "Control.h"

#include <QtGui/QRegion>

class QPainter;

// A control that draws itself on its own canvas. Invalidate asks for a repaint
// without erasing; the background is erased in the control's colour only when
// the window system needs the area drawn afresh (first show, uncover, resize,
// a change of colour).
class TCustomControl : public TControl {
    Q_OBJECT

public:
    explicit TCustomControl(QWidget *Parent = nullptr);

    void Invalidate();

protected:
    virtual void Paint(QPainter &Canvas) = 0;
    // The focus-changed broadcast of the control's window, carrying the newly
    // focused control (or nullptr when the focus left the window).
    virtual void FocusChanged(QWidget *NewFocused) { (void)NewFocused; }

    void paintEvent(QPaintEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    QRegion InvalidatedWithoutErase;
};
