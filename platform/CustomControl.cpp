/*
 * Fills a control's background, then lets its Paint draw on top, and passes on focus changes that
 * touch its window.
 */
#include "CustomControl.h"

#include "ExceptionGuard.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

TCustomControl::TCustomControl(QWidget *Parent) : TControl(Parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        const QWidget *Window = window();
        const bool Concerns = (Now && Now->window() == Window) || (Old && Old->window() == Window);
        if (Concerns)
            RunGuarded([&] { FocusChanged(Now && Now->window() == Window ? Now : nullptr); });
    });
}

void TCustomControl::paintEvent(QPaintEvent *Event) {
    QPainter Canvas(this);
    const int Scale = Zoom();
    const QRect Opaque = PaintedOpaque();
    // The event's area is in screen pixels, PaintedOpaque in layout pixels: at zoom 2, 10 x 10 at
    // (5, 5) spares 20 x 20 at (10, 10).
    const QRegion Background =
        QRegion(Event->rect()) - QRect(Opaque.topLeft() * Scale, Opaque.size() * Scale);
    for (const QRect &Area : Background)
        Canvas.fillRect(Area, ColorToQColor(Color()));
    Canvas.scale(Scale, Scale);
    RunGuarded([&] { Paint(Canvas); });
}
