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

void TCustomControl::Invalidate() {
    // A hidden control keeps nothing on screen: its next paint starts afresh.
    if (isVisible())
        InvalidatedWithoutErase += rect();
    update();
}

void TCustomControl::hideEvent(QHideEvent *Event) {
    TControl::hideEvent(Event);
    InvalidatedWithoutErase = QRegion();
}

void TCustomControl::paintEvent(QPaintEvent *Event) {
    QPainter Canvas(this);
    // Whatever Qt asks to be drawn that was not invalidated by the control
    // itself has no valid content yet: erase it first.
    const QRegion Erase = Event->region() - InvalidatedWithoutErase;
    InvalidatedWithoutErase = QRegion();
    for (const QRect &Area : Erase)
        Canvas.fillRect(Area, ColorToQColor(Color()));
    RunGuarded([&] { Paint(Canvas); });
}
