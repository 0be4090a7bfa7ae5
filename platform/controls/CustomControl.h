#pragma once
#include "Control.h"

class QPainter;

// A control that draws itself on its own canvas. Each paint starts from the
// control's colour, so whatever the drawing leaves out (the frame round a
// die's face) shows the background.
class TCustomControl : public TControl {
    Q_OBJECT

public:
    explicit TCustomControl(QWidget *Parent = nullptr);

    // Asks for a repaint.
    void Invalidate() { update(); }

protected:
    // Draws in layout pixels on a canvas scaled by the panel's zoom.
    virtual void Paint(QPainter &Canvas) = 0;
    // The part of the control, in layout pixels, that Paint covers wholly:
    // it is not filled with the control's colour first (a rolling die's face
    // at a large zoom would be drawn twice over).
    virtual QRect PaintedOpaque() const { return QRect(); }
    // The focus-changed broadcast of the control's window, carrying the newly
    // focused control (or nullptr when the focus left the window).
    virtual void FocusChanged(QWidget *NewFocused) { (void)NewFocused; }

    void paintEvent(QPaintEvent *Event) override;
};
