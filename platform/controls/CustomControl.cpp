#include "CustomControl.h"

#include "platform/kernel/ExceptionGuard.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cmath>

TCustomControl::TCustomControl(QWidget *Parent) : TControl(Parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
        const QWidget *Window = window();
        const bool Concerns = (Now && Now->window() == Window) || (Old && Old->window() == Window);
        if (Concerns)
            RunGuarded([&] { FocusChanged(Now && Now->window() == Window ? Now : nullptr); });
    });
}

// At a fractional scale the edge of what Paint covers falls inside a pixel
// of the device, which is then filled first as well.
void TCustomControl::paintEvent(QPaintEvent *Event) {
    QPainter Canvas(this);
    const int Scale = Zoom();
    QRect Opaque = PaintedOpaque();
    const qreal DeviceScale = PictureScale();
    if (DeviceScale != std::floor(DeviceScale))
        Opaque = Opaque.adjusted(1, 1, -1, -1);
    const QRegion Background =
        QRegion(Event->rect()) - QRect(Opaque.topLeft() * Scale, Opaque.size() * Scale);
    for (const QRect &Area : Background)
        Canvas.fillRect(Area, ColorToQColor(Color()));
    Canvas.scale(Scale, Scale);
    RunGuarded([&] { Paint(Canvas); });
}
