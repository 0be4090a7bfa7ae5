#include "PanelWindow.h"

#include "Control.h"
#include "ExceptionGuard.h"
#include "ScreenFit.h"

#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>

#include <algorithm>

namespace {
// Places and sizes on a panel are whole layout pixels: exact multiples of
// the zoom.
QRect Rescaled(QRect Bounds, int From, int To) {
    // Dividing first loses nothing only for multiples of From: from zoom 2 to 3, 30 becomes 45,
    // but so would 31.
    return QRect(Bounds.x() / From * To, Bounds.y() / From * To, Bounds.width() / From * To,
                 Bounds.height() / From * To);
}
} // namespace

TPanelWindow::TPanelWindow(TControl &Panel, QWidget &Form)
    : QObject(&Panel), Panel(Panel), Form(&Form), LayoutSize(Panel.size()) {
    Panel.installEventFilter(this);
}

QPoint TPanelWindow::Origin() const {
    return Form ? Form->pos() : QPoint();
}

void TPanelWindow::ZoomBy(int Steps, QPoint Anchor) {
    const QRect Screen = ScreenOf(Panel.geometry(), DesktopScreens());
    const int Largest = LargestZoomOn(LayoutSize, Screen, MaxZoom);
    const int Value = std::clamp(ZoomFactor + Steps, 1, Largest);
    if (Value == ZoomFactor)
        return;
    // The anchor's distance from the corner grows with the zoom: from 1 to 2 with the corner at
    // 100 and the anchor at 130, the corner moves to 70.
    const QPoint Corner = Anchor - (Anchor - Panel.pos()) * Value / ZoomFactor;
    QRect Zoomed(Corner, LayoutSize * Value);
    if (!Screen.isEmpty())
        Zoomed.moveTopLeft(KeptOnScreen(Zoomed, Screen));
    SetZoom(Value, Zoomed);
}

void TPanelWindow::SetZoom(int Value, QRect Zoomed) {
    const int Old = ZoomFactor;
    ZoomFactor = Value;
    const QList<TControl *> Inside = Panel.findChildren<TControl *>();
    if (Value != Old)
        for (TControl *Control : Inside)
            Control->setGeometry(Rescaled(Control->geometry(), Old, Value));
    Panel.setGeometry(Zoomed);
    PlaceHiddenWindow();
    if (Value == Old)
        return;
    RunGuarded([&] {
        Panel.ScaleChanged();
        for (TControl *Control : Inside)
            Control->ScaleChanged();
    });
}

bool TPanelWindow::Wheel(const QWheelEvent &Event) {
    if (!(Event.modifiers() & Qt::ControlModifier))
        return false;
    WheelTurn += Event.angleDelta().y();
    const int Steps = WheelTurn / 120;
    // The remainder waits for the next event: turns of 50 and 80 make one step and leave 10.
    WheelTurn -= Steps * 120;
    if (Steps != 0)
        ZoomBy(Steps, Event.globalPosition().toPoint());
    return true;
}

void TPanelWindow::Dropped(QPoint Pointer) {
    const QRect Screen = ScreenOf(QRect(Pointer, QSize(1, 1)), DesktopScreens());
    if (!Screen.isEmpty())
        MoveTo(PlacedOnScreen(Place(), LayoutSize, Screen, MaxZoom));
}

void TPanelWindow::KeepOnScreens() {
    MoveTo(PlacedOnScreens(Place(), LayoutSize, DesktopScreens(), MaxZoom));
}

TPanelPlace TPanelWindow::Place() const {
    return TPanelPlace{Panel.geometry(), ZoomFactor};
}

void TPanelWindow::MoveTo(TPanelPlace Placed) {
    if (Placed != Place())
        SetZoom(Placed.Zoom, Placed.Bounds);
}

// Of a hidden window Qt only notes the new place, and asks the window system
// for it as the window is shown again, just before mapping it; under openbox
// Qt then takes the window to be at 0, 0, though it shows where asked, and
// the next drag, zoom or change of screens starts from there. The hidden
// window itself is moved, so that showing it asks for nothing.
void TPanelWindow::PlaceHiddenWindow() {
    QWindow *Window = Panel.windowHandle();
    if (!Panel.isVisible() && Window && Window->geometry() != Panel.geometry())
        Window->setGeometry(Panel.geometry());
}

// Qt moves a window to a screen of another scale with the pixels it had on the
// old one, and then takes their number on the new one for its size: the panel
// is given its own size again, in that screen's pixels.
bool TPanelWindow::eventFilter(QObject *Watched, QEvent *Event) {
    // Queued, so the size is corrected after this resize has been delivered; KeepItsSize then
    // compares again with the values of that moment.
    if (Watched == &Panel && Event->type() == QEvent::Resize &&
        Panel.size() != LayoutSize * ZoomFactor)
        QMetaObject::invokeMethod(this, &TPanelWindow::KeepItsSize, Qt::QueuedConnection);
    return QObject::eventFilter(Watched, Event);
}

void TPanelWindow::KeepItsSize() {
    const QRect Wanted(Panel.pos(), LayoutSize * ZoomFactor);
    if (Panel.geometry() != Wanted)
        Panel.setGeometry(Wanted);
}
